/*
 * Checks how the local record and the cloud slot "snapshot" are merged: which one wins, what is
 * written back and what is kept of the loser. Records travel as encrypted save text, which reaches
 * the game either inside a CloudLoad message or through the slot of the fixture's play client.
 * That client holds its answers until a test releases them, so a test chooses when and in what
 * order they arrive. Afterwards the game's data, the slot and the save file are compared with the
 * expected record. The final test runs LocalPlayGamesClient on real folders instead.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "ServicesFixture.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "online/AchievementReports.h"
#include "online/GooglePlay.h"
#include "persist/SaveCipher.h"
#include "persist/SaveDocument.h"
#include "persist/SaveFile.h"
#include "platform/LocalPlayGamesClient.h"
#include "platform/LocalRecords.h"

namespace pellark::test {
namespace {

constexpr const char* kItem = "Ball-Zebra";

// Initialisers give games first, then tickets: {150, 800, 900, false} is 150 games and 800
// tickets. The game's stats take tickets first, so the helpers below swap the two.
struct Record {
    int games = 0, tickets = 0, highScore = 0;
    bool item = false;
};

// Uses the game's own XML and cipher, so the text is what a real save would hold. If no XML comes
// back the test is marked failed, and an empty string is encrypted so that the caller can go on.
std::string Encrypted(const Record& r) {
    GameDataVO vo;
    vo.stats = {r.tickets, r.games, r.highScore};
    vo.AddItem(kItem, r.item);
    std::optional<std::string> xml = SaveLoadManager::GetXMLStringData(vo);
    EXPECT_TRUE(xml);
    return SaveLoadManager::Encrypt(xml.value_or(""));
}

// Gives no record as soon as decrypting, parsing or filling fails. An empty optional never equals
// a Record, so a test that compares the result with one also proves that the text was readable.
std::optional<Record> Decrypted(const std::string& text) {
    auto xml = SaveLoadManager::Decrypt(text);
    auto doc = xml ? SaveDocument::Parse(*xml) : std::nullopt;
    GameDataVO vo;
    if (!doc || !SaveLoadManager::FillGameData(*doc, vo)) return std::nullopt;
    return Record{vo.stats.gamesplayed, vo.stats.tickets, vo.stats.highscore, vo.GetItemState(kItem)};
}

class CloudSaveTest : public ServicesTest {
protected:
    // The local record, as the game holds it and as its save file says.
    void SetLocal(const Record& r) {
        GameDataVO& vo = record();
        vo.stats = {r.tickets, r.games, r.highScore};
        vo.AddItem(kItem, r.item);
        // The file is written before the game loads, so the save file, the record and the counts
        // in ScoreManager agree when a case begins.
        ASSERT_TRUE(SaveLoadManager::instance()->SaveData(""));
        GameFlow::instance->LoadGameData();
    }
    Record Local() {
        const GameDataVO& vo = record();
        return {vo.stats.gamesplayed, vo.stats.tickets, vo.stats.highscore, vo.GetItemState(kItem)};
    }
    std::optional<Record> Slot() { return Decrypted(play->slots["snapshot"]); }
    // The player's own records kept aside before a cloud copy replaced them.
    std::vector<std::filesystem::path> Copies() const {
        std::vector<std::filesystem::path> out;
        // Directory order is unspecified; that does no harm, as the tests look at a copy only
        // after asserting that there is exactly one.
        for (const auto& e : std::filesystem::directory_iterator(SaveFile::WriteFolder()))
            if (e.path().filename().string().starts_with("data-replaced-")) out.push_back(e.path());
        return out;
    }
    void RemoveCopies() const {
        // Copies() has finished its list before the first removal, so the folder does not change
        // while it is being walked.
        for (const auto& copy : Copies()) std::filesystem::remove(copy);
    }
};

bool operator==(const Record& a, const Record& b) {
    return a.games == b.games && a.tickets == b.tickets && a.highScore == b.highScore && a.item == b.item;
}
// gtest finds this by its name and prints failed comparisons with it, for example "150 games, 800
// tickets, high 900, item".
void PrintTo(const Record& r, std::ostream* os) {
    *os << r.games << " games, " << r.tickets << " tickets, high " << r.highScore << (r.item ? ", item" : "");
}

TEST_F(CloudSaveTest, TheRecordWithMoreGamesWinsAndATieGoesToTheCloudUnlessThatLosesProgress) {
    struct Case {
        const char* name;
        Record local, cloud;
        bool tookCloud;
    };
    // More games wins outright, even against a better high score or an extra item. On equal games
    // the local record stays only if it is ahead in something and behind in nothing: 900 tickets
    // against 800 keeps it, but 900 tickets with high score 800 against 800 tickets with 900 gives
    // way to the cloud.
    const Case cases[] = {
        {"cloud 120, local 150", {150, 800, 900, false}, {120, 700, 950, true}, false},
        {"cloud 150, local 120", {120, 700, 950, false}, {150, 800, 900, true}, true},
        {"150 on both, the cloud no behind", {150, 800, 900, false}, {150, 800, 900, true}, true},
        {"150 on both, video tickets only here", {150, 900, 900, true}, {150, 800, 900, true}, false},
        {"150 on both, an item only here", {150, 800, 900, true}, {150, 800, 900, false}, false},
        {"150 on both, a better high score only here", {150, 800, 950, false}, {150, 800, 900, false}, false},
        {"150 on both, the cloud ahead in tickets only", {150, 800, 900, false}, {150, 850, 900, false}, true},
        {"150 on both, each ahead in something", {150, 900, 800, false}, {150, 800, 900, false}, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal(c.local);
        // Comes after SetLocal, so that the calls and sounds checked below belong to the message
        // alone.
        Forget();
        play->slots.clear();  // the slot is read again before it is written; each case starts it empty
        Message("NativeHandler", "CloudLoad", Encrypted(c.cloud));
        const Record expected = c.tookCloud ? c.cloud : c.local;
        EXPECT_EQ(Local(), expected);
        EXPECT_EQ(ScoreManager::GetGamesPlayed(), expected.games);
        EXPECT_EQ(ScoreManager::GetTickets(), expected.tickets);
        // The save file says the same after the game reads it again.
        SaveLoadManager::instance()->LoadData();
        EXPECT_EQ(Local(), expected);
        // The newer local record goes to the slot; a cloud copy that won is not written back.
        play->ReleaseAll();
        EXPECT_EQ(play->CallsStartingWith("commit").size(), c.tookCloud ? 0u : 1u);
        // When the cloud copy won, the slot is still empty: that copy came in the message, and
        // nothing was committed.
        if (!c.tookCloud) {
            EXPECT_EQ(Slot(), c.local);
        }
        EXPECT_EQ(sounds(), 0) << "CloudLoad plays no sound";
    }
}

TEST_F(CloudSaveTest, ACloudCopyThatIsNotASaveOfThisGameChangesNothingAndIsLogged) {
    Start();
    SetLocal({120, 700, 950, true});
    const std::string good = Encrypted({150, 800, 900, false});
    std::string tampered = good;
    // Swaps the middle character for another Base64 letter, so the length and alphabet stay valid
    // and the damage has to be noticed after decoding. Choosing 'B' when it is already 'A'
    // guarantees a real change.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string text;
        bool logged;
    };
    // The cases break at different stages: Base64, decryption, XML parsing and filling the record.
    // Empty text is the one that is passed over without a log line.
    const Case cases[] = {
        {"empty", "", false},
        {"not Base64", "%%% not a save %%%", true},
        {"another key", SaveCipher::Encrypt("<Data/>", "ThisIsNotTheKeyOfThisGame000000X"), true},
        {"truncated", good.substr(0, good.size() / 2), true},
        {"tampered", tampered, true},
        {"not XML", SaveLoadManager::Encrypt("<Data><Stats>"), true},
        {"XML without the record", SaveLoadManager::Encrypt("<Data><Other/></Data>"), true},
    };
    const std::filesystem::path file = SaveFile::ReadPath();
    const std::optional<std::string> before = engine::Resources::ReadFile(file);
    ASSERT_TRUE(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the line count below covers this case alone.
        LogCapture log("cloud");
        Forget();
        Message("NativeHandler", "CloudLoad", c.text);
        EXPECT_EQ(Local(), (Record{120, 700, 950, true}));
        EXPECT_EQ(engine::Resources::ReadFile(file), before) << "the save file is untouched";
        EXPECT_TRUE(play->calls.empty()) << "nothing is pushed over the slot";
        ASSERT_EQ(log.lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(log.lines[0].find("\"snapshot\" is ignored"), std::string::npos) << log.lines[0];
        }
    }
}

TEST_F(CloudSaveTest, AReadOfTheSlotGoesToTheMergeAndAFailedOneChangesNothing) {
    Start();
    SetLocal({120, 700, 950, false});
    play->slots["snapshot"] = Encrypted({150, 800, 900, true});
    // The slot already holds the record that would win, so an unchanged local record shows that
    // the failed status stopped the merge.
    play->readStatus = platform::PlayGamesClient::SavedGameStatus::TimeoutError;
    Message("NativeHandler", "GooglePlayCloudLoad");
    play->ReleaseAll();
    EXPECT_EQ(Local(), (Record{120, 700, 950, false}));
    play->readStatus = platform::PlayGamesClient::SavedGameStatus::Success;
    // The message only asks for the read; the answer, and with it the merge, comes with
    // ReleaseAll.
    Message("NativeHandler", "GooglePlayCloudLoad");
    play->ReleaseAll();
    EXPECT_EQ(Local(), (Record{150, 800, 900, true}));
    EXPECT_EQ(ScoreManager::GetGamesPlayed(), 150);
    EXPECT_EQ(sounds(), 0);
}

// A game ends, and its save starts, while a read of the slot is still on its way; the completions
// then arrive in either order. Neither record may be lost to an older one.
TEST_F(CloudSaveTest, ASaveDuringALoadWaitsForTheMergeWhicheverOrderTheAnswersCome) {
    struct Case {
        const char* name;
        Record cloud;
        bool saveFirst;  // the save's open was asked for before the load began
        Record slotAfter;
    };
    // The finished game makes the local record 151 games, 812 tickets and high score 950. Against
    // a cloud with 200 games it loses and the slot keeps 200; against one with 120 it wins and is
    // written to the slot.
    const Case cases[] = {
        {"another device is ahead, load first", {200, 3000, 4000, true}, false, {200, 3000, 4000, true}},
        {"another device is ahead, save first", {200, 3000, 4000, true}, true, {200, 3000, 4000, true}},
        {"this device is ahead, load first", {120, 500, 700, false}, false, {151, 812, 950, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own start, because load and save progress would carry over; the
        // TearDown at the end of the loop pairs with it.
        Start();
        SetLocal({150, 800, 950, false});
        play->slots["snapshot"] = Encrypted(c.cloud);
        auto finishGame = [] {
            ScoreManager::SetGamesPlayed(151);
            ScoreManager::SetTickets(812);
            GameFlow::instance->SaveGameData();
        };
        if (c.saveFirst) finishGame();
        // With saveFirst the save's open is already pending, so the load's open stands behind it,
        // and releasing the last entry answers them in reverse order.
        GooglePlay::LoadFromCloud();
        if (!c.saveFirst) {
            finishGame();
            EXPECT_TRUE(GooglePlay::IsSaveWaiting());
            EXPECT_EQ(play->CallsStartingWith("open").size(), 1u) << "the save waits for the load";
        }
        // Answer the load first (last pending), then whatever follows.
        play->Release(play->pending.size() - 1);
        // Once the load is merged, the save goes on and asks for more; those answers are delivered
        // here.
        play->ReleaseAll();
        EXPECT_FALSE(GooglePlay::IsLoadUnderWay());
        EXPECT_EQ(Slot(), c.slotAfter);
        EXPECT_EQ(ScoreManager::GetGamesPlayed(), c.slotAfter.games);
        TearDown();
    }
}

TEST_F(CloudSaveTest, ASaveBeforeTheSlotWasEverReadReadsItFirst) {
    Start();
    GooglePlay::Reset();  // as if the start-up read had failed
    SetLocal({150, 800, 950, false});
    play->slots["snapshot"] = Encrypted({200, 3000, 4000, true});
    // The local record now has 151 games, still fewer than the slot's 200. Writing without reading
    // first would destroy the better record, so both sides must end with the slot's.
    ScoreManager::SetGamesPlayed(151);
    GameFlow::instance->SaveGameData();
    play->ReleaseAll();
    EXPECT_EQ(Slot(), (Record{200, 3000, 4000, true}));
    EXPECT_EQ(Local(), (Record{200, 3000, 4000, true}));
}

// A record that loses on games played but is ahead in something is kept where the player can put it
// back, and the player hears where; one that gives up nothing goes quietly.
TEST_F(CloudSaveTest, ALosingRecordAheadInAnythingIsKeptAsideBeforeItIsReplaced) {
    struct Case {
        const char* name;
        Record local;
        bool kept;
    };
    // Measured against the cloud's 150 games, 800 tickets, high score 900 and no item. All three
    // lose on games; 700 tickets and 800 points are behind as well, so in the second case the item
    // alone earns the copy.
    const Case cases[] = {
        {"ahead in high score and tickets", {120, 5464, 2050, false}, true},
        {"ahead in an item only", {120, 700, 800, true}, true},
        {"behind in everything", {120, 700, 800, false}, false},
    };
    const Record cloud{150, 800, 900, false};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocal(c.local);
        // Copies from an earlier case stay in the folder and would spoil the count.
        RemoveCopies();
        Forget();
        Message("NativeHandler", "CloudLoad", Encrypted(cloud));
        EXPECT_EQ(Local(), cloud);
        std::vector<std::filesystem::path> copies = Copies();
        auto alerts = native->CallsOf(platform::NativeSide::SHOW_ALERT);
        ASSERT_EQ(copies.size(), c.kept ? 1u : 0u);
        ASSERT_EQ(alerts.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        std::optional<std::string> bytes = engine::Resources::ReadFile(copies[0]);
        ASSERT_TRUE(bytes && bytes->starts_with(SaveFile::BYTE_ORDER_MARK)) << "the copy can be put back as the save";
        // The byte order mark is not part of the cipher text and has to be cut off before
        // decrypting.
        EXPECT_EQ(Decrypted(bytes->substr(SaveFile::BYTE_ORDER_MARK.size())), c.local);
        // The alert's second argument must name the copy's file and the number of games in it, so
        // the player can find it and tell which record it is.
        EXPECT_NE(alerts[0].args.at(1).find(copies[0].filename().string()), std::string::npos) << alerts[0].args.at(1);
        EXPECT_NE(alerts[0].args.at(1).find(std::to_string(c.local.games) + " games"), std::string::npos);
    }
}

// Between this run's read of the slot and its next save, another device may write a newer record
// there: the save reads the slot again and merges that record instead of writing over it.
TEST_F(CloudSaveTest, ASaveReadsTheSlotAgainAndNeverWritesOverANewerRecord) {
    struct Case {
        const char* name;
        Record heldNow;
        platform::PlayGamesClient::SavedGameStatus read;
        Record slotAfter, localAfter;
    };
    const Record mine{151, 812, 950, false}, newer{200, 3000, 4000, true};
    // If the read fails, nothing is written: the slot keeps the newer record and the device keeps
    // its own until a later merge.
    const Case cases[] = {
        {"a newer record arrived", newer, platform::PlayGamesClient::SavedGameStatus::Success, newer, newer},
        {"an older one is there", {140, 600, 700, false}, platform::PlayGamesClient::SavedGameStatus::Success, mine,
         mine},
        {"the slot cannot be read", newer, platform::PlayGamesClient::SavedGameStatus::TimeoutError, newer, mine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        SetLocal({150, 800, 950, false});
        // Slot and read status are set after Start, so the game meets them for the first time when
        // it saves.
        play->slots["snapshot"] = Encrypted(c.heldNow);
        play->readStatus = c.read;
        ScoreManager::SetGamesPlayed(151);
        ScoreManager::SetTickets(812);
        GameFlow::instance->SaveGameData();
        play->ReleaseAll();
        EXPECT_EQ(Slot(), c.slotAfter);
        EXPECT_EQ(Local(), c.localAfter);
        TearDown();
    }
}

// Two computers syncing one folder: each runs the game on its own data folder with the saved-game
// slot in the shared folder.
TEST(CloudFolder, TwoDataFoldersSharingOneCloudFolderMergeAsTwoDevicesWould) {
    TempDir cloud, first, second;
    // One call is one session on one computer. The world lives only as long as the call, so the
    // next session knows only what the data folder and the shared folder hold.
    auto run = [&](const std::filesystem::path& dataDir, const std::function<void()>& play) {
        TestWorld::Config config;
        config.dataDir = dataDir;
        TestWorld world(config);
        engine::Application::SetCloudDataPath(cloud.path());
        // Installed before Boot, so that the start-up read of the slot already goes to the shared
        // folder.
        platform::PlayGamesClient::Install(std::make_unique<platform::LocalPlayGamesClient>(
            std::make_shared<platform::LocalRecords>(dataDir / platform::LocalRecords::FILE_NAME),
            AchievementReports::Catalogue(), platform::LocalPlayGamesClient::SignIn::Always));
        ASSERT_TRUE(world.Boot());
        // These steps let the start-up merge finish before the callback looks at the record; the
        // ones after it let the save reach the slot.
        world.Step(10);
        play();
        world.Step(10);
        platform::PlayGamesClient::Install(nullptr);
    };
    // Returns a copy, which stays valid after the session's world is gone.
    auto games = [] { return SaveLoadManager::instance()->gameData.stats; };

    run(first.path(), [] {
        ScoreManager::SetGamesPlayed(3);
        ScoreManager::SetTickets(132);
        ScoreManager::SetHighScore(510);
        GameFlow::instance->SaveGameData();
    });
    ASSERT_TRUE(std::filesystem::exists(cloud.path() / "snapshot"));

    StatVO seen;
    run(second.path(), [&] {
        seen = games();
        ScoreManager::SetGamesPlayed(ScoreManager::GetGamesPlayed() + 1);
        ScoreManager::SetTickets(ScoreManager::GetTickets() + 20);
        GameFlow::instance->SaveGameData();
    });
    // StatVO lists tickets first: 132 tickets, 3 games, high score 510. The second computer adds
    // one game and 20 tickets, giving 4 and 152, and 4 games beat the 3 in the first one's own
    // file.
    EXPECT_EQ(seen, (StatVO{132, 3, 510})) << "the second computer starts with the first one's games";

    run(first.path(), [&] { seen = games(); });
    EXPECT_EQ(seen, (StatVO{152, 4, 510})) << "and the first one picks up the game played on the second";
    // The path is shared by the whole process, so it is put back for the tests that follow.
    engine::Application::SetCloudDataPath("cloud");
}

}  // namespace
}  // namespace pellark::test
