#include <gtest/gtest.h>

#include "SaveFileFixture.h"
#include "ScopedTimeZone.h"
#include "app/ScoreManager.h"
#include "persist/SaveDocument.h"
#include "prizes/PrizeInfo.h"

namespace pellark {
namespace {

using test::BOM;
using test::ReadBytes;
using test::WriteBytes;

class SaveLoadManagerTest : public test::SavingGame {};

TEST_F(SaveLoadManagerTest, ARecordComesBackFromTheFileWithStatsItemsAndDates) {
    test::ScopedTimeZone zone("PLK-05:30");
    const int64_t ticks = 638'100'000'000'000'000;
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        GameDataVO& data = save->gameData;
        data = GameDataVO();
        data.primaryAccount = "player <1> & \xC3\xA4";
        data.accountCreationDate = DateTime(ticks, kind);
        data.stats = StatVO{1234, 56, 7890};
        data.AddItem(PrizeInfo::BallId("Zebra"), true);
        data.AddItem(PrizeInfo::TableId("Pirate"), true);
        data.AddItem(PrizeInfo::PrizeId("prize_toys_scarfbear_blue"), true);
        data.AddItem(PrizeInfo::BallId("Classic"), false);
        ASSERT_TRUE(save->SaveData("").has_value());

        save->gameData = GameDataVO();
        std::string xml = save->LoadData();
        EXPECT_NE(xml, test::DefaultDocumentText());
        EXPECT_EQ(data.primaryAccount, "player <1> & \xC3\xA4");
        EXPECT_EQ(data.accountCreationDate, DateTime(ticks, kind));
        EXPECT_EQ(data.stats, (StatVO{1234, 56, 7890}));
        EXPECT_TRUE(data.GetItemState("Ball-Zebra"));
        EXPECT_TRUE(data.GetItemState("Table-Pirate"));
        EXPECT_TRUE(data.GetItemState("Prize-prize_toys_scarfbear_blue"));
        EXPECT_FALSE(data.GetItemState("Ball-Classic"));
        EXPECT_FALSE(data.GetItemState("Ball-Bling"));
    }
}

TEST_F(SaveLoadManagerTest, TheFileIsBomThenOneLineOfBase64OfTheUnindentedDocument) {
    save->gameData.stats.tickets = 42;
    std::optional<std::string> encrypted = save->SaveData("");
    ASSERT_TRUE(encrypted.has_value());
    std::string bytes = ReadBytes(DataFile());
    EXPECT_EQ(bytes, BOM + *encrypted);
    EXPECT_EQ(encrypted->find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // What the cloud copy sends is the same text without the mark.
    EXPECT_EQ(save->GetEncryptedData(""), encrypted);
    std::optional<std::string> xml = SaveLoadManager::Decrypt(*encrypted);
    ASSERT_TRUE(xml.has_value());
    EXPECT_EQ(xml->find('\n'), std::string::npos);
    EXPECT_NE(xml->find("<Tickets>42</Tickets>"), std::string::npos);
    EXPECT_NE(xml->find("<CreationDate>0</CreationDate>"), std::string::npos) << "an unset date writes 0";
    EXPECT_FALSE(std::filesystem::exists(DataFile().string() + ".tmp"));
}

TEST_F(SaveLoadManagerTest, AGivenDocumentIsSavedAsItStands) {
    const std::string xml = "<Data><PrimaryAccount>x</PrimaryAccount>"
                            "<Stats><Tickets>5</Tickets><GamesPlayed>6</GamesPlayed><HighScore>7</HighScore></Stats>"
                            "</Data>";
    std::optional<std::string> encrypted = save->SaveData(xml);
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(SaveLoadManager::Decrypt(*encrypted), xml);
    EXPECT_EQ(save->LoadData(), xml);
    EXPECT_EQ(save->gameData.stats, (StatVO{5, 6, 7}));
}

TEST_F(SaveLoadManagerTest, ABadFileFallsBackToTheDefaultDocumentAndIsLeftAlone) {
    auto encrypt = [](const std::string& xml) { return std::string(BOM) + SaveLoadManager::Encrypt(xml); };
    std::string blocks = SaveLoadManager::Encrypt(std::string(16, 'x'));
    std::string badPadding = blocks.substr(0, 22) + "==";  // the first block alone: no padding to check
    ASSERT_FALSE(SaveLoadManager::Decrypt(badPadding).has_value());
    struct Case {
        const char* what;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"not Base64", std::string(BOM) + "this is not Base64!"},
        {"bad padding", std::string(BOM) + badPadding},
        {"not XML", encrypt("Tickets=900")},
        {"element missing", encrypt("<Data><PrimaryAccount/><Stats><Tickets>900</Tickets></Stats></Data>")},
        {"bad number", encrypt("<Data><PrimaryAccount/><Stats><Tickets>9OO</Tickets><GamesPlayed>1</GamesPlayed>"
                               "<HighScore>1</HighScore></Stats></Data>")},
    };
    const std::string defaultText = test::DefaultDocumentText();
    ASSERT_FALSE(defaultText.empty());
    for (const Case& c : cases) {
        std::filesystem::remove(DataFile());
        if (c.file) WriteBytes(DataFile(), *c.file);
        save->gameData.stats = StatVO{900, 900, 900};
        save->gameData.AddItem("Ball-Classic", false);
        EXPECT_EQ(save->LoadData(), defaultText) << c.what;
        EXPECT_EQ(save->gameData.stats, StatVO{}) << c.what;
        EXPECT_TRUE(save->gameData.GetItemState("Ball-Classic")) << c.what;
        EXPECT_EQ(std::filesystem::exists(DataFile()), c.file.has_value()) << c.what;
        if (c.file) {
            EXPECT_EQ(ReadBytes(DataFile()), *c.file) << c.what;
        }
    }
}

TEST_F(SaveLoadManagerTest, AnIdOutsideTheDefaultDocumentLastsOnlyForTheRun) {
    save->gameData.AddItem("Ball-NotInTheCatalogue", true);
    save->gameData.AddItem("Ball-Zebra", true);
    ASSERT_TRUE(save->SaveData("").has_value());
    EXPECT_EQ(SaveLoadManager::Decrypt(ReadBytes(DataFile()).substr(3))->find("NotInTheCatalogue"), std::string::npos);
    // Loading does not clear entries, so within the run it keeps its value...
    save->LoadData();
    EXPECT_TRUE(save->gameData.GetItemState("Ball-NotInTheCatalogue"));
    // ...but a fresh record, as after a restart, only learns what the file holds.
    save->gameData = GameDataVO();
    save->LoadData();
    EXPECT_FALSE(save->gameData.GetItemState("Ball-NotInTheCatalogue"));
    EXPECT_TRUE(save->gameData.GetItemState("Ball-Zebra"));
}

TEST_F(SaveLoadManagerTest, AFailedWriteIsReportedAndKeepsTheRecordAndTheOldFile) {
    save->gameData.stats.tickets = 10;
    std::optional<std::string> first = save->SaveData("");
    ASSERT_TRUE(first.has_value());

    // A folder in the way of the temporary file makes the write fail however privileged the test runs.
    std::filesystem::create_directory(DataFile().string() + ".tmp");
    save->gameData.stats.tickets = 20;
    EXPECT_FALSE(save->SaveData("").has_value());
    EXPECT_FALSE(save->SaveEncryptedData(*first).has_value());
    EXPECT_EQ(save->gameData.stats.tickets, 20);
    EXPECT_EQ(ReadBytes(DataFile()), BOM + *first);

    std::filesystem::remove(DataFile().string() + ".tmp");
    ASSERT_TRUE(save->SaveData("").has_value());
    save->gameData = GameDataVO();
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, 20);
}

TEST_F(SaveLoadManagerTest, CloudTextIsStoredUnchangedAndLoads) {
    GameDataVO other;
    other.stats = StatVO{300, 40, 5000};
    other.AddItem("Prize-prize_pirate_ship_cannon", true);
    std::optional<std::string> xml = SaveLoadManager::GetXMLStringData(other);
    ASSERT_TRUE(xml.has_value());
    std::optional<std::string> cloud = save->GetEncryptedData(*xml);
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(save->SaveEncryptedData(*cloud), cloud);
    EXPECT_EQ(ReadBytes(DataFile()), BOM + *cloud);
    save->LoadData();
    EXPECT_EQ(save->gameData.stats, other.stats);
    EXPECT_TRUE(save->gameData.GetItemState("Prize-prize_pirate_ship_cannon"));
}

TEST(SaveRestart, ProgressSurvivesARestartOfTheGame) {
    test::TempDir dir;
    {
        test::TestWorld first(test::TestWorld::Config{.dataDir = dir.path()});
        ASSERT_TRUE(first.Boot());
        first.Step();
        SaveLoadManager* save = SaveLoadManager::instance();
        save->gameData.stats = StatVO{777, 12, 3456};
        save->gameData.AddItem("Table-Quorvane", true);
        ASSERT_TRUE(save->SaveData("").has_value());
    }
    // The application starts again on the same files and loads them at start-up.
    test::TestWorld second(test::TestWorld::Config{.dataDir = dir.path()});
    ASSERT_TRUE(second.Boot());
    second.Step();
    SaveLoadManager* save = SaveLoadManager::instance();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->gameData.stats, (StatVO{777, 12, 3456}));
    EXPECT_TRUE(save->gameData.GetItemState("Table-Quorvane"));
    EXPECT_EQ(ScoreManager::GetTickets(), 777);
    EXPECT_EQ(ScoreManager::GetGamesPlayed(), 12);
    EXPECT_EQ(ScoreManager::GetHighScore(), 3456);
}

}  // namespace
}  // namespace pellark
