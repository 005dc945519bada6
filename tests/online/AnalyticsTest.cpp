/*
 * Checks when analytics reports reach the service behind them, and what the JSON-lines service
 * writes to its file. The fixture puts a fake into the service slot; a test sets the platform,
 * calls Init and sends one report of each kind. Whether they arrive depends on the platform and on
 * the answer to the dependency check, which the test gives by hand. The platform and
 * isServiceAvailable are static state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "online/Analytics.h"
#include "platform/FakeAnalyticsService.h"
#include "platform/JsonlAnalyticsService.h"

namespace pellark::test {
namespace {

// Holds the dependency check's answer until the test gives it, as the SDK answers later.
class LateAnalyticsService : public platform::FakeAnalyticsService {
public:
    int checks = 0;
    // Empty until the check has been asked for; calling it before that would throw
    // std::bad_function_call.
    std::function<void(const std::string&)> answer;
    void CheckAndFixDependencies(std::function<void(const std::string&)> done) override {
        ++checks;
        answer = std::move(done);
    }
};

class AnalyticsTest : public ::testing::Test {
protected:
    // The flag outlives a test. Starting from false means that only what happens in this test can
    // turn it on.
    AnalyticsTest() { Analytics::isServiceAvailable = false; }
    ~AnalyticsTest() override {
        Analytics::isServiceAvailable = false;
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    }
    void ReportOneOfEach() {
        Analytics::TrackScreen("Panel_MainMenu");
        Analytics::LogEvent("Game", "Complete", "", 0);
        Analytics::LogEventLogin("Facebook");
        Analytics::LogEventShare("Tweet", "Game Over", "Twitter");
        Analytics::SetUserProperty(Analytics::DIMENSION::GAMES_PLAYED, "12");
    }
    // Sums all five lists, so a total of 0 shows that no kind of report slipped through.
    size_t Reports() const {
        return fake->screens.size() + fake->events.size() + fake->logins.size() + fake->shares.size() +
               fake->properties.size();
    }

    // Must be declared before slot_: the initializer of slot_ sets this pointer, and a nullptr
    // initializer running after it would wipe it. The slot is handed ownership; this is just a
    // view of the fake.
    LateAnalyticsService* fake = nullptr;
    platform::ScopedService<platform::AnalyticsService> slot_{[this] {
        auto f = std::make_unique<LateAnalyticsService>();
        fake = f.get();
        return f;
    }()};
};

TEST_F(AnalyticsTest, ReportsWaitForTheServiceToSayItIsReady) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Analytics::Init();
    // An ASSERT, because fake->answer below can be called only if the check was made.
    ASSERT_EQ(fake->checks, 1);
    ReportOneOfEach();
    EXPECT_EQ(Reports(), 0u) << "dropped before the answer";
    fake->answer("available");
    ReportOneOfEach();
    // Exactly one entry in each list: the reports sent before the answer were dropped, not queued
    // and sent later.
    EXPECT_EQ(fake->screens, std::vector<std::string>{"Panel_MainMenu"});
    EXPECT_EQ(fake->events, std::vector<std::string>{"Game|Complete||0"});
    EXPECT_EQ(fake->logins, std::vector<std::string>{"Facebook"});
    EXPECT_EQ(fake->shares, std::vector<std::string>{"Tweet|Game Over|Twitter"});
    EXPECT_EQ(fake->properties, (std::vector<std::pair<std::string, std::string>>{{"GAMES_PLAYED", "12"}}));
}

TEST_F(AnalyticsTest, AFailedCheckIsLoggedOnceAndEverythingDropped) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) { lines.push_back(std::string(r.message)); });
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Analytics::Init();
    fake->answer("missing-play-services");
    ReportOneOfEach();
    EXPECT_EQ(Reports(), 0u);
    // The one line is the failed check, so the five dropped reports log nothing themselves.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing-play-services"), std::string::npos);
}

TEST_F(AnalyticsTest, OffThePhonesTheServiceIsNeverAsked) {
    for (auto p : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer,
                   engine::RuntimePlatform::OSXPlayer}) {
        engine::Application::SetPlatform(p);
        Analytics::Init();
        Analytics::isServiceAvailable = true;  // even a service that says it is ready gets nothing
        ReportOneOfEach();
    }
    EXPECT_EQ(fake->checks, 0);
    EXPECT_EQ(Reports(), 0u);
}

TEST(JsonlAnalyticsServiceTest, EveryReportIsOneJsonLine) {
    TempDir dir;
    platform::JsonlAnalyticsService service(dir.path() / platform::JsonlAnalyticsService::FILE_NAME);
    std::string status;
    service.CheckAndFixDependencies([&](const std::string& s) { status = s; });
    EXPECT_EQ(status, "available");
    // The quotes and the newline must be escaped in the file. A raw newline would split this
    // record in two, and getline would then hand a broken line to the parser.
    service.SetCurrentScreen("[Android] PLK - \"FE\"\n");
    service.LogEvent("Session", "OnActiveSession", "Daily", 0);
    service.SetUserProperty("RETENTION_DAYS", "-1");
    service.LogShare("Tweet", "Game Over", "Twitter");
    service.LogLogin("Facebook");

    // The service is still alive here, so its records must reach the file without waiting for its
    // destructor.
    std::ifstream in(service.file());
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "screen");
    EXPECT_EQ(lines[0]["screen"], "[Android] PLK - \"FE\"\n");
    EXPECT_EQ(lines[1]["name"], "Session");
    // An event's value is written as a number, a user property's as a string, hence 0 here and
    // "-1" below.
    EXPECT_EQ(lines[1]["value"], 0);
    EXPECT_EQ(lines[2]["value"], "-1");
    EXPECT_EQ(lines[3]["contentType"], "Tweet");
    EXPECT_EQ(lines[4]["method"], "Facebook");
    for (const auto& l : lines) EXPECT_TRUE(l["time"].is_number());
}

}  // namespace
}  // namespace pellark::test
