/*
 * Exercises saving and loading of the player's record in a real folder: the record becomes an XML
 * document, is encrypted to Base64 text and lands in the data file behind a byte order mark, and
 * loading goes the same way back. Several tests save, blank the record in memory and load again,
 * so that what they then see can only come from the file. Others damage the file, block the write
 * or hand in a broken cloud copy, and check what is kept, logged and told to the player. The last
 * one restarts the whole game on the same folder.
 */
#include <gtest/gtest.h>

#include "SaveFileFixture.h"
#include "ScopedTimeZone.h"
#include "app/ScoreManager.h"
#include "engine/core/Log.h"
#include "persist/SaveDocument.h"
#include "platform/FakeNativeSide.h"
#include "prizes/PrizeInfo.h"

namespace pellark {
namespace {

using test::BOM;
using test::ReadBytes;
using test::WriteBytes;

// The body is empty because save, world and DataFile(), which the tests below use, are inherited
// from the shared fixture.
class SaveLoadManagerTest : public test::SavingGame {};

TEST_F(SaveLoadManagerTest, ARecordComesBackFromTheFileWithStatsItemsAndDates) {
    // In a POSIX zone string the sign counts west of UTC, so this zone is 5 hours 30 minutes
    // ahead. With an offset other than zero, a mix-up of local time and UTC shows.
    test::ScopedTimeZone zone("PLK-05:30");
    const int64_t ticks = 638'100'000'000'000'000;
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        // A reference, not a copy: when gameData is blanked after the save, data is blank too, and
        // the checks below read what LoadData filled in.
        GameDataVO& data = save->gameData;
        data = GameDataVO();
        // The angle brackets and the ampersand need escaping in XML, and the last letter is two
        // bytes of UTF-8; all of them must return unchanged.
        data.primaryAccount = "player <1> & \xC3\xA4";
        data.accountCreationDate = DateTime(ticks, kind);
        data.stats = StatVO{1234, 56, 7890};
        data.AddItem(PrizeInfo::BallId("Zebra"), true);
        data.AddItem(PrizeInfo::TableId("Pirate"), true);
        data.AddItem(PrizeInfo::PrizeId("prize_toys_scarfbear_blue"), true);
        // The default document has Ball-Classic set to true, so a stored false must win over it.
        // Ball-Bling, checked at the end, is never added and reads as false as well.
        data.AddItem(PrizeInfo::BallId("Classic"), false);
        ASSERT_TRUE(save->SaveData("").has_value());

        save->gameData = GameDataVO();
        std::string xml = save->LoadData();
        // LoadData returns the document it used, which is the default one when the file is bad. A
        // different text shows that the saved file was accepted.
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
    // SaveData returns the encrypted text alone; the mark stands only in the file. It is three
    // bytes long, which is why other tests call substr(3) on the raw bytes before decrypting.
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
    // The creation date and the items are left out and the document still loads, whereas a missing
    // statistic makes it bad, as the next test shows.
    const std::string xml = "<Data><PrimaryAccount>x</PrimaryAccount>"
                            "<Stats><Tickets>5</Tickets><GamesPlayed>6</GamesPlayed><HighScore>7</HighScore></Stats>"
                            "</Data>";
    std::optional<std::string> encrypted = save->SaveData(xml);
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(SaveLoadManager::Decrypt(*encrypted), xml);
    EXPECT_EQ(save->LoadData(), xml);
    EXPECT_EQ(save->gameData.stats, (StatVO{5, 6, 7}));
}

TEST_F(SaveLoadManagerTest, ABadFileFallsBackToTheDefaultDocumentAndIsKeptAside) {
    auto encrypt = [](const std::string& xml) { return std::string(BOM) + SaveLoadManager::Encrypt(xml); };
    // Sixteen characters fill one block, so the padding falls into a second one. Of the Base64
    // text, 22 characters carry 132 bits, which is 16 whole bytes and 4 bits over, and "=="
    // completes the group of four: the result decodes but has lost its padding.
    std::string blocks = SaveLoadManager::Encrypt(std::string(16, 'x'));
    std::string badPadding = blocks.substr(0, 22) + "==";  // the first block alone: no padding to check
    ASSERT_FALSE(SaveLoadManager::Decrypt(badPadding).has_value());
    const std::string stats = "<Stats><Tickets>9</Tickets><GamesPlayed>1</GamesPlayed><HighScore>1</HighScore></Stats>";
    struct Case {
        const char* what;
        std::optional<std::string> file;
    };
    // The cases run from no file at all through decoding and decryption to single fields. The bad
    // number 9OO is spelled with two letters O, and the last two cases have valid statistics, so
    // that only the flag or the date is at fault.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"not Base64", std::string(BOM) + "this is not Base64!"},
        {"bad padding", std::string(BOM) + badPadding},
        {"not XML", encrypt("Tickets=900")},
        {"element missing", encrypt("<Data><PrimaryAccount/><Stats><Tickets>900</Tickets></Stats></Data>")},
        {"bad number", encrypt("<Data><PrimaryAccount/><Stats><Tickets>9OO</Tickets><GamesPlayed>1</GamesPlayed>"
                               "<HighScore>1</HighScore></Stats></Data>")},
        {"bad flag", encrypt("<Data><PrimaryAccount/>" + stats + "<Items><Item id=\"Ball-Zebra\">yes</Item></Items></Data>")},
        {"bad date", encrypt("<Data><PrimaryAccount/><CreationDate>abc</CreationDate>" + stats + "</Data>")},
    };
    const std::string defaultText = test::DefaultDocumentText();
    ASSERT_FALSE(defaultText.empty());
    for (const Case& c : cases) {
        // Clears the copies and the file that the previous case's final save wrote, so that the
        // counts below belong to this case alone.
        test::RemoveDamagedCopies(world.dataDir());
        std::filesystem::remove(DataFile());
        if (c.file) WriteBytes(DataFile(), *c.file);
        // These values differ from the defaults on purpose: a loader that merely gave up on the
        // file would leave 900 and false in place and fail the checks below.
        save->gameData.stats = StatVO{900, 900, 900};
        save->gameData.AddItem("Ball-Classic", false);
        std::vector<std::string> warnings;
        // The sink is declared after the vector it fills and so is destroyed before it at the end
        // of each turn; each case starts with no warnings.
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Warning) warnings.emplace_back(r.message);
        });
        EXPECT_EQ(save->LoadData(), defaultText) << c.what;
        EXPECT_EQ(save->gameData.stats, StatVO{}) << c.what;
        EXPECT_TRUE(save->gameData.GetItemState("Ball-Classic")) << c.what;
        std::vector<std::filesystem::path> copies = test::DamagedCopies(world.dataDir());
        // Having no file is no damage, so nothing is copied and nothing is logged. An empty file,
        // on the other hand, does count as damaged.
        if (!c.file) {
            EXPECT_TRUE(copies.empty()) << c.what;
            EXPECT_TRUE(warnings.empty()) << c.what;
            continue;
        }
        // The bad file is no longer where the next save writes, but beside it, byte for byte.
        EXPECT_FALSE(std::filesystem::exists(DataFile())) << c.what;
        ASSERT_EQ(copies.size(), 1u) << c.what;
        EXPECT_EQ(ReadBytes(copies[0]), *c.file) << c.what;
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(copies[0].string()), std::string::npos) << warnings[0];
        ASSERT_TRUE(save->SaveData("").has_value());
        EXPECT_EQ(ReadBytes(copies[0]), *c.file) << c.what << ": the save wrote over the copy";
    }
}

TEST_F(SaveLoadManagerTest, AnIdOutsideTheDefaultDocumentLastsOnlyForTheRun) {
    // Only ids that the default document lists are written. This one is left out of the file
    // without making the save fail.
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

// Counts the announced saves (the browser syncs its storage on them) for one test.
struct SavedCounter {
    int count = 0;
    // The handler holds this, so the destructor must unsubscribe with the same pair of owner and
    // 0. Otherwise a later save would count into an object that is gone.
    SavedCounter() { SaveLoadManager::Saved.Subscribe(this, 0, [this](const void*, const engine::EventArgs&) { ++count; }); }
    ~SavedCounter() { SaveLoadManager::Saved.Unsubscribe(this, 0); }
};

TEST_F(SaveLoadManagerTest, AFailedWriteIsReportedAndKeepsTheRecordAndTheOldFile) {
    auto native = std::make_unique<platform::FakeNativeSide>();
    // Install takes over the ownership, so a plain pointer is kept to ask for the recorded alerts
    // afterwards.
    platform::FakeNativeSide* alerts = native.get();
    platform::NativeSide::Install(std::move(native));
    SavedCounter saved;
    save->gameData.stats.tickets = 10;
    std::optional<std::string> first = save->SaveData("");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(saved.count, 1);

    // The data file replaced by a folder makes every write fail, however privileged the test runs.
    std::filesystem::path kept = world.dataDir() / "kept.txt";
    std::filesystem::rename(DataFile(), kept);
    std::filesystem::create_directory(DataFile());
    int errors = 0;
    // Only errors that contain the path of the data file are counted, so an unrelated error cannot
    // make up the expected three.
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
        if (r.level == engine::LogLevel::Error && std::string_view(r.message).find(DataFile().string()) != std::string_view::npos)
            ++errors;
    });
    save->gameData.stats.tickets = 20;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(save->SaveData("").has_value());
        EXPECT_EQ(save->failedSaves(), i);
        // The player hears of it at the first failure, and only once while it goes on.
        EXPECT_EQ(alerts->CallsOf(platform::NativeSide::SHOW_ALERT).size(), 1u);
    }
    EXPECT_EQ(errors, 3) << "every failed save is logged with the file";
    // The same text was written without trouble before, so its refusal now comes from the blocked
    // write and not from its contents.
    EXPECT_FALSE(save->SaveEncryptedData(*first).has_value());
    EXPECT_EQ(saved.count, 1) << "a save that was not written is not announced";
    EXPECT_EQ(save->gameData.stats.tickets, 20);
    EXPECT_TRUE(test::DamagedCopies(world.dataDir()).empty());

    // This removes the folder, which works because it is still empty. The next save then succeeds,
    // sets the failure count back to 0 and is the second one announced.
    std::filesystem::remove(DataFile());
    ASSERT_TRUE(save->SaveData("").has_value());
    EXPECT_EQ(save->failedSaves(), 0);
    EXPECT_EQ(saved.count, 2);
    // With the record blanked first, 20 can only come from the file: the value held in memory
    // during the failures was written, not the 10 from the first save.
    save->gameData = GameDataVO();
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, 20);
    platform::NativeSide::Install(nullptr);
}

TEST_F(SaveLoadManagerTest, ABrokenCloudCopyIsDroppedAndKeptNeverWrittenOverTheLocalFile) {
    auto native = std::make_unique<platform::FakeNativeSide>();
    platform::FakeNativeSide* alerts = native.get();
    platform::NativeSide::Install(std::move(native));
    save->gameData.stats.tickets = 33;
    std::optional<std::string> local = save->SaveData("");
    ASSERT_TRUE(local.has_value());
    // The first text fails at decoding. The second decrypts to well-formed XML but lacks
    // GamesPlayed and HighScore, so the document has to be checked in full before the local file
    // is touched.
    const std::string broken[] = {
        "not Base64 at all!",
        SaveLoadManager::Encrypt("<Data><PrimaryAccount/><Stats><Tickets>1</Tickets></Stats></Data>"),
    };
    for (const std::string& cloud : broken) {
        test::RemoveDamagedCopies(world.dataDir());
        EXPECT_FALSE(save->SaveEncryptedData(cloud).has_value()) << cloud;
        EXPECT_EQ(ReadBytes(DataFile()), BOM + *local) << cloud;
        std::vector<std::filesystem::path> copies = test::DamagedCopies(world.dataDir());
        ASSERT_EQ(copies.size(), 1u) << cloud;
        // rfind with position 0 can match only at the start, so this tests for a prefix. The copy
        // holds the cloud text exactly as it came, with no mark in front.
        EXPECT_EQ(copies[0].filename().string().rfind("cloud-damaged-", 0), 0u) << copies[0];
        EXPECT_EQ(ReadBytes(copies[0]), cloud);
        // Alerts add up over the loop, so the last one is the one that must name the current copy.
        auto told = alerts->CallsOf(platform::NativeSide::SHOW_ALERT);
        ASSERT_FALSE(told.empty());
        EXPECT_NE(told.back().args.at(1).find(copies[0].filename().string() + " in the folder " + world.dataDir().string()), std::string::npos) << told.back().args.at(1);
    }
    EXPECT_EQ(save->failedSaves(), 0) << "a dropped cloud copy is not a failed save";
    platform::NativeSide::Install(nullptr);
}

TEST_F(SaveLoadManagerTest, CloudTextIsStoredUnchangedAndLoads) {
    // The document is made from a separate record, so the figures checked at the end must have
    // come through the cloud text and the file, not from what gameData held.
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

// Builds its own worlds, because the game has to end and start again within one test. The folder
// is declared first and so outlives both, and the inner block ends the first game before the
// second boots.
TEST(SaveRestart, ProgressSurvivesARestartOfTheGame) {
    test::TempDir dir;
    {
        test::TestWorld first(test::TestWorld::Config{.dataDir = dir.path()});
        ASSERT_TRUE(first.Boot());
        first.Step();
        SaveLoadManager* save = SaveLoadManager::instance();
        save->gameData.stats = StatVO{777, 12, 3456};
        // The id has to be one that the default document lists, or the save would leave it out.
        save->gameData.AddItem("Table-Quorvane", true);
        ASSERT_TRUE(save->SaveData("").has_value());
    }
    // The application starts again on the same files and loads them at start-up.
    test::TestWorld second(test::TestWorld::Config{.dataDir = dir.path()});
    ASSERT_TRUE(second.Boot());
    second.Step();
    // Fetched again after the restart, since the pointer in the block above belonged to the first
    // game. This test never calls LoadData: booting and one step must have loaded the file.
    SaveLoadManager* save = SaveLoadManager::instance();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->gameData.stats, (StatVO{777, 12, 3456}));
    EXPECT_TRUE(save->gameData.GetItemState("Table-Quorvane"));
    // ScoreManager is asked besides the record, which shows that the loaded figures also reach the
    // code that the game reads its score from.
    EXPECT_EQ(ScoreManager::GetTickets(), 777);
    EXPECT_EQ(ScoreManager::GetGamesPlayed(), 12);
    EXPECT_EQ(ScoreManager::GetHighScore(), 3456);
}

}  // namespace
}  // namespace pellark
