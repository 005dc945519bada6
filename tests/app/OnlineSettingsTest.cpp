/*
 * Checks what the game does with the documents and the time it fetches from a server run by the
 * test. The settings tests serve a document, boot the game so that the start-up fetches it, wait
 * for the log to tell how that ended and then read the stored preferences. The timestamp tests run
 * a single fetch as a coroutine, and the retention tests pause and resume the game to set off the
 * daily report. What a server answers must be set before the boot or the resume that asks for it.
 */
#include <cctype>
#include <regex>

#include "OnlineFixture.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "engine/prefs/Prefs.h"
#include "persist/MD5.h"
#include "persist/SaveLoadManager.h"

namespace pellark::test {
namespace {

using engine::Prefs;

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Without a newline, find gives npos and the whole text comes back.
std::string Line1(const std::string& doc) { return doc.substr(0, doc.find('\n')); }
// Without a newline, npos + 1 wraps to 0, so this too gives the whole text.
std::string Line2(const std::string& doc) { return doc.substr(doc.find('\n') + 1); }

class SettingsDocumentTest : public OnlineTest {};

TEST_F(SettingsDocumentTest, OnlyASoundDocumentChangesThePromptSettings) {
    // Both values differ from the 20 and 1 expected when nothing is applied, so a row tells an
    // accepted document from a refused one.
    const std::string good = Document(R"({"RateGameNumGames": 7, "ShowMainMenuRateGame": 0})");
    // The check text is the MD5 of the plain text with the salt appended, and here it matches. The
    // closing brace is missing, so it is the JSON parsing that has to refuse this document, not
    // the check.
    const std::string signedBadJson = SaveLoadManager::Encrypt("{\"RateGameNumGames\": 7") + "\n" +
                                      MD5::Md5Sum(std::string("{\"RateGameNumGames\": 7") + build::DOCUMENT_SALT);
    // The last two fields are the preferences expected after the start-up. The two keys are judged
    // apart: a period of -5 leaves 20 in place while the 0 beside it is still stored. Halves round
    // to the even neighbour, so 6.5 gives 6, 7.5 gives 8 and 0.5 gives 0.
    struct Case {
        const char* name;
        std::string body;
        int status;
        int rate, showButton;
    } cases[] = {
        {"sound document", good, 200, 7, 0},
        {"only RateGameNumGames", Document(R"({"RateGameNumGames": 9, "Other": "x"})"), 200, 9, 1},
        {"halves go to even", Document(R"({"RateGameNumGames": 6.5, "ShowMainMenuRateGame": 0.5})"), 200, 6, 0},
        {"other halves go up", Document(R"({"RateGameNumGames": 7.5})"), 200, 8, 1},
        {"check text in upper case", Line1(good) + "\n" + Upper(Line2(good)), 200, 20, 1},
        {"carriage return after the check text", good + "\r", 200, 20, 1},
        {"no second line", Line1(good), 200, 20, 1},
        {"bad Base64", "%%%not base64%%%\n" + Line2(good), 200, 20, 1},
        {"malformed JSON", signedBadJson, 200, 20, 1},
        {"value not a number", Document(R"({"RateGameNumGames": "7"})"), 200, 20, 1},
        {"not a number after a number", Document(R"({"RateGameNumGames": 5, "ShowMainMenuRateGame": [1]})"), 200, 5, 1},
        {"number out of range", Document(R"({"RateGameNumGames": 1e300})"), 200, 20, 1},
        {"a period of 0: never", Document(R"({"RateGameNumGames": 0})"), 200, 0, 1},
        {"a negative period", Document(R"({"RateGameNumGames": -5})"), 200, 20, 1},
        {"a period no player reaches", Document(R"({"RateGameNumGames": 2147483647})"), 200, 20, 1},
        {"a menu switch that is neither", Document(R"({"ShowMainMenuRateGame": -2147483648})"), 200, 20, 1},
        {"one unusable, the other stored", Document(R"({"RateGameNumGames": -5, "ShowMainMenuRateGame": 0})"), 200, 20, 0},
        {"404", good, 404, 20, 1},
        {"500", good, 500, 20, 1},
        {"body over the cap", good + std::string(2 * 1024 * 1024, '\n'), 200, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A line left from the previous case would end the wait below before this case's download
        // has run.
        log.clear();
        server.Serve(DocumentPath("settings.txt"), c.body, c.status);
        Boot();
        // The text is the common beginning of the messages for an applied and for an unfetched
        // document, so the wait ends for good and bad answers alike.
        ASSERT_TRUE(StepUntilLogged("Settings document")) << "the download never ended";
        EXPECT_EQ(Prefs::GetInt(GameFlow::RATE_GAME_NUMGAMES), c.rate);
        EXPECT_EQ(Prefs::GetInt(GameFlow::SHOW_MAINMENU_RATEGAME), c.showButton);
        game.reset();
    }
}

TEST_F(SettingsDocumentTest, ARefusedConnectionChangesNothing) {
    Boot();
    // The address changes only after Boot, so the fetch is started once more by hand to run
    // against the refused port.
    engine::Application::SetServerOverride("http://127.0.0.1:" + std::to_string(RefusedPort()));
    GameFlow::instance->StartRoutine(GameFlow::instance->GetOnlineSettings());
    ASSERT_TRUE(StepUntilLogged("Settings document not fetched"));
    EXPECT_EQ(Prefs::GetInt(GameFlow::RATE_GAME_NUMGAMES), 20);
}

TEST_F(SettingsDocumentTest, DocumentsAreAskedForWithTheClockSoNoCacheAnswers) {
    server.Serve(DocumentPath("settings.txt"), Document(R"({"RateGameNumGames": 3})"));
    Boot();
    ASSERT_TRUE(StepUntilLogged("Settings document applied"));
    ASSERT_TRUE(StepUntil([&] { return server.Requests(DocumentPath("mediation.txt")) == 1; }));
    // Taken after both requests have reached the server, so neither may carry a later time.
    int64_t now = DateTime::UtcNow().ticks();
    for (const char* file : {"settings.txt", "mediation.txt"}) {
        std::smatch m;
        // The match results point into this string, so it has to be a named variable that lives as
        // long as they are read.
        std::string query = server.LastQuery(DocumentPath(file));
        ASSERT_TRUE(std::regex_match(query, m, std::regex("t=([0-9]+)"))) << file << ": " << query;
        int64_t ticks = std::stoll(m[1]);
        EXPECT_LE(ticks, now);
        // Ten minutes of slack for a slow run. A local time sent by mistake would miss the window
        // in any zone more than ten minutes away from UTC.
        EXPECT_GT(ticks, now - 600 * DateTime::TICKS_PER_SECOND);
    }
}

class TimestampTest : public OnlineTest {
protected:
    // Runs one fetch; none when the callback was not called.
    std::optional<DateTime> Fetch() {
        std::optional<DateTime> got;
        bool ended = false;
        // The coroutine uses the captures of this lambda after it has been suspended, so the
        // lambda is kept in a variable and Fetch waits for the end of the routine.
        auto routine = [&]() -> engine::Routine {
            co_await GameFlow::instance->GetTimestamp([&](DateTime t) { got = t; });
            // Set whether or not the callback ran, which tells a fetch that ended without a time
            // from one that never ended.
            ended = true;
        };
        GameFlow::instance->StartRoutine(routine());
        EXPECT_TRUE(StepUntil([&] { return ended; }));
        return got;
    }
};

TEST_F(TimestampTest, TheBodyIsReadAsSecondsSince1970InLocalTime) {
    Boot();
    const int64_t offset = DateTime::LocalUtcOffsetTicks();
    // A tick is a ten-millionth of a second, so 1700000000.5 seconds are 17000000005000000 ticks.
    // Text that is no number, and a number too large for a double, count as 0 seconds and give the
    // epoch itself.
    struct Case {
        std::string body;
        int64_t utcTicks;
    } cases[] = {
        {"abc", DateTime::UNIX_EPOCH_TICKS},
        {"1700000000.5", DateTime::UNIX_EPOCH_TICKS + 17'000'000'005'000'000},
        {"86400", DateTime::UNIX_EPOCH_TICKS + DateTime::TICKS_PER_DAY},
        {"1e400", DateTime::UNIX_EPOCH_TICKS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Serve(OnlineServer::TIMESTAMP_PATH, c.body);
        auto t = Fetch();
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->kind(), DateTimeKind::Local);
        // The expected ticks are in UTC, so the local offset is added: "86400" is the epoch plus
        // one day plus the offset.
        EXPECT_EQ(t->ticks(), c.utcTicks + offset);
    }
    // The body is readable, so it is the status alone that keeps the callback from being called.
    server.Serve(OnlineServer::TIMESTAMP_PATH, "1700000000", 500);
    EXPECT_FALSE(Fetch().has_value());
}

// The retention report and the creation date it fixes, against the server's clock.
class RetentionTest : public OnlineTest {
protected:
    // The same number as the body the tests serve; the two have to change together.
    static constexpr double kServerSeconds = 1'700'000'000;
    DateTime ServerTime() const { return GameFlow::UnixTimeStampToDateTime(kServerSeconds); }
    // Returns a reference into the loaded record, so a test can set the date as well as read it.
    DateTime& CreationDate() { return SaveLoadManager::instance()->gameData.accountCreationDate; }

    std::vector<std::string> RetentionReports() const {
        std::vector<std::string> out;
        for (const auto& [name, value] : analytics->properties)
            if (name == "RETENTION_DAYS") out.push_back(value);
        return out;
    }
    // Coming back from a pause is what sets off the daily report.
    void Resume() {
        game->session().Pause(true);
        game->session().Pause(false);
    }
    size_t DailyEvents() const {
        return std::count(analytics->events.begin(), analytics->events.end(), "Session|OnActiveSession|Daily|0");
    }
};

TEST_F(RetentionTest, TheReportFollowsTheCreationDate) {
    const int64_t day = DateTime::TICKS_PER_DAY;
    // The report is a count of days or a negative mark: 10.2 days give "11", a date after the
    // server's now gives "-1" and an unreachable server "-2". The creation date moves to the
    // server's time for a new player and for a date in the future, but stays unset when the server
    // does not answer.
    struct Case {
        const char* name;
        int64_t creationOffsetTicks;  // from the server time; INT64_MIN = not yet set
        bool serverAnswers;
        std::string report;
        bool creationIsServerTime;
    } cases[] = {
        {"ten days and a bit ago", -(10 * day + day / 5), true, "11", false},
        {"created later than the server's now", 3 * day, true, "-1", true},
        {"a new player", INT64_MIN, true, "0", true},
        {"a new player, server unreachable", INT64_MIN, false, "-2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve(OnlineServer::TIMESTAMP_PATH, "1700000000", c.serverAnswers ? 200 : 503);
        Boot(engine::RuntimePlatform::Android);
        game->Step(30);  // the start-up's cloud load has replaced the record by now
        // What the start-up itself has reported must not be counted with the report under test.
        analytics->properties.clear();
        analytics->events.clear();
        DateTime created = c.creationOffsetTicks == INT64_MIN
                               ? DateTime()
                               : DateTime(ServerTime().ticks() + c.creationOffsetTicks, DateTimeKind::Local);
        CreationDate() = created;
        // A stored date from the start-up would hold the next report back for a day.
        Prefs::DeleteKey(GameFlow::LAST_SENT_DAILY_ANALYTICS);
        Resume();
        ASSERT_TRUE(StepUntil([&] { return DailyEvents() == 1; }));
        // Comparing the whole list also shows that the property was set just once, and before the
        // daily event was seen.
        EXPECT_EQ(RetentionReports(), std::vector<std::string>{c.report});
        EXPECT_EQ(CreationDate(), c.creationIsServerTime ? ServerTime() : created);
        game.reset();
    }
}

TEST_F(RetentionTest, TwoResumesWithinADaySendOneReport) {
    server.Serve(OnlineServer::TIMESTAMP_PATH, "1700000000");
    Boot(engine::RuntimePlatform::Android);
    ASSERT_TRUE(StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::FE; }));
    Prefs::DeleteKey(GameFlow::LAST_SENT_DAILY_ANALYTICS);
    Resume();
    Resume();  // while the first report still waits on the server
    ASSERT_TRUE(StepUntil([&] { return DailyEvents() == 1; }));
    Resume();
    // Gives a wrongly started second report time to arrive before the count is taken.
    game->Step(30);
    EXPECT_EQ(DailyEvents(), 1u);
    EXPECT_EQ(std::count(analytics->screens.begin(), analytics->screens.end(), "[Android] PLK - FE"), 1);
    int64_t stored = std::stoll(Prefs::GetString(GameFlow::LAST_SENT_DAILY_ANALYTICS));
    EXPECT_NEAR(static_cast<double>(stored), static_cast<double>(DateTime::Now().ticks()),
                60.0 * DateTime::TICKS_PER_SECOND);

    // A day and a minute later the next one goes.
    GameFlow::instance->dailyReport().clock = [] {
        return DateTime(DateTime::Now().ticks() + DateTime::TICKS_PER_DAY + 60 * DateTime::TICKS_PER_SECOND,
                        DateTimeKind::Local);
    };
    Resume();
    EXPECT_TRUE(StepUntil([&] { return DailyEvents() == 2; }));
}

TEST_F(RetentionTest, AStoredDateThatIsNoNumberDoesNotStopTheReportsForGood) {
    server.Serve(OnlineServer::TIMESTAMP_PATH, "1700000000");
    Boot(engine::RuntimePlatform::Android);
    // A date that cannot be read counts as no date: the text is logged, the report goes out and a
    // proper number takes its place.
    Prefs::SetString(GameFlow::LAST_SENT_DAILY_ANALYTICS, "yesterday");
    Resume();
    ASSERT_TRUE(StepUntil([&] { return DailyEvents() == 1; }));
    EXPECT_TRUE(Logged("\"yesterday\""));
    std::string stored = Prefs::GetString(GameFlow::LAST_SENT_DAILY_ANALYTICS);
    // all_of is true for an empty string, hence the separate check.
    EXPECT_TRUE(!stored.empty() && std::all_of(stored.begin(), stored.end(), ::isdigit)) << stored;
}

TEST_F(RetentionTest, NothingIsReportedOffThePhones) {
    server.Serve(OnlineServer::TIMESTAMP_PATH, "1700000000");
    Boot(engine::RuntimePlatform::LinuxPlayer);
    Prefs::DeleteKey(GameFlow::LAST_SENT_DAILY_ANALYTICS);
    Resume();
    // The date is stored on the desktop too. Waiting for it shows that the report has run, so the
    // empty lists below mean that it sent nothing rather than that it had not started.
    ASSERT_TRUE(StepUntil([&] { return Prefs::HasKey(GameFlow::LAST_SENT_DAILY_ANALYTICS); }));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(analytics->screens.empty());
    EXPECT_TRUE(analytics->properties.empty());
}

}  // namespace
}  // namespace pellark::test
