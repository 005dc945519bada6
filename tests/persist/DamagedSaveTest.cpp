#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFileFixture.h"
#include "app/ScoreManager.h"
#include "engine/core/Log.h"
#include "main/Autoplay.h"
#include "platform/FakeNativeSide.h"

namespace pellark {
namespace {

using test::BOM;
using test::ReadBytes;
using test::WriteBytes;

// The player's own file with one field no reader can take, then a whole game played on it: the game
// starts over as it always has, but the original stays beside the new save, and both the log and the
// game's dialog say where.
TEST(DamagedSaveTest, AFileWithOneBadFieldSurvivesAGamePlayedOnTopOfIt) {
    test::TempDir dir;
    const std::string xml = "<Data><PrimaryAccount>me</PrimaryAccount><CreationDate>0</CreationDate><Stats>"
                            "<Tickets>4200</Tickets><GamesPlayed>310</GamesPlayed><HighScore>2480</HighScore>"
                            "</Stats><Items><Item id=\"Ball-Zebra\">yes</Item></Items></Data>";
    const std::string original = BOM + SaveLoadManager::Encrypt(xml);
    WriteBytes(dir.path() / "data.txt", original);

    auto native = std::make_unique<platform::FakeNativeSide>();
    platform::FakeNativeSide* side = native.get();
    platform::NativeSide::Install(std::move(native));
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
        if (r.level >= engine::LogLevel::Warning) warnings.emplace_back(r.message);
    });
    {
        test::TestWorld world({.dataDir = dir.path()});
        ASSERT_TRUE(world.Boot());
        Autoplayer player(world.session(), world.input());
        ASSERT_TRUE(player.Start());
        GameResult game = player.PlayGame();
        ASSERT_TRUE(game.finished);
        world.Step();
    }

    std::vector<std::filesystem::path> copies = test::DamagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original) << "the player's file is kept byte for byte";

    std::optional<std::string> now = SaveLoadManager::Decrypt(ReadBytes(dir.path() / "data.txt").substr(3));
    ASSERT_TRUE(now.has_value()) << "the game saved its new record beside the copy";
    EXPECT_NE(now->find("<GamesPlayed>1</GamesPlayed>"), std::string::npos) << *now;

    bool logged = false;
    for (const std::string& w : warnings) logged |= w.find(copies[0].string()) != std::string::npos;
    EXPECT_TRUE(logged) << "a warning names the copy";
    auto alerts = side->CallsOf(platform::NativeSide::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u) << "the player is told once";
    EXPECT_NE(alerts[0].args.at(1).find(copies[0].string()), std::string::npos) << alerts[0].args.at(1);
    platform::NativeSide::Install(nullptr);
}

// Counters past their range load at its end (the game goes on with the player's progress), and the file
// as it stood is copied aside since the next save writes other numbers.
TEST(DamagedSaveTest, CountersOutOfRangeLoadClampedAndTheFileAsItWasIsCopied) {
    test::TempDir dir;
    const std::string xml = "<Data><PrimaryAccount/><CreationDate>0</CreationDate><Stats>"
                            "<Tickets>99999999999</Tickets><GamesPlayed>-4</GamesPlayed><HighScore>2480</HighScore>"
                            "</Stats><Items><Item id=\"Ball-Zebra\">True</Item></Items></Data>";
    const std::string original = BOM + SaveLoadManager::Encrypt(xml);
    WriteBytes(dir.path() / "data.txt", original);
    test::TestWorld world({.dataDir = dir.path()});
    ASSERT_TRUE(world.Boot());
    world.Step();
    EXPECT_EQ(ScoreManager::GetTickets(), 2147483647);
    EXPECT_EQ(ScoreManager::GetGamesPlayed(), 0);
    EXPECT_EQ(ScoreManager::GetHighScore(), 2480);
    EXPECT_TRUE(SaveLoadManager::instance()->gameData.GetItemState("Ball-Zebra"));
    std::vector<std::filesystem::path> copies = test::DamagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), original);
    EXPECT_EQ(ReadBytes(dir.path() / "data.txt"), original) << "the file itself loaded and stays until the next save";
}

// The full balance, then a whole game that earns more: the balance stays at the top, on screen and in
// the file, instead of coming back negative.
TEST(DamagedSaveTest, AFullBalanceStaysFullAfterAGame) {
    test::TempDir dir;
    const std::string xml = "<Data><PrimaryAccount/><CreationDate>0</CreationDate><Stats>"
                            "<Tickets>2147483647</Tickets><GamesPlayed>2147483647</GamesPlayed>"
                            "<HighScore>10</HighScore></Stats><Items/></Data>";
    WriteBytes(dir.path() / "data.txt", BOM + SaveLoadManager::Encrypt(xml));
    {
        test::TestWorld world({.dataDir = dir.path()});
        ASSERT_TRUE(world.Boot());
        Autoplayer player(world.session(), world.input());
        ASSERT_TRUE(player.Start());
        GameResult game = player.PlayGame();
        ASSERT_TRUE(game.finished);
        ASSERT_GT(game.tickets, 0);
        EXPECT_EQ(ScoreManager::GetTickets(), 2147483647);
        EXPECT_EQ(ScoreManager::GetGamesPlayed(), 2147483647);
    }
    std::optional<std::string> now = SaveLoadManager::Decrypt(ReadBytes(dir.path() / "data.txt").substr(3));
    ASSERT_TRUE(now.has_value());
    EXPECT_NE(now->find("<Tickets>2147483647</Tickets>"), std::string::npos) << *now;
    EXPECT_NE(now->find("<GamesPlayed>2147483647</GamesPlayed>"), std::string::npos) << *now;
    EXPECT_TRUE(test::DamagedCopies(dir.path()).empty()) << "a full balance is not a damaged file";
}

}  // namespace
}  // namespace pellark
