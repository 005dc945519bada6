#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "DocumentServer.h"
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "main/GameSession.h"
#include "online/OnlineDocument.h"
#include "pellark/BuildSettings.h"

namespace pellark::test {
namespace {

// What a developer does by hand: documents made with the tool, served by it, and a headless run of
// the game pointed at it with --server.
class ServerOverrideTest : public ::testing::Test {
protected:
    void Write(const std::string& file, const std::string& body) {
        std::ofstream(docs_.path() / file, std::ios::binary) << body;
    }
    // Runs headless against the served folder until both documents were answered and half a second
    // more has passed (the downloads run in real time, however fast the frames go); the preferences
    // the run left.
    std::pair<int, int> Run() {
        TempDir data;
        doctool::DocumentServer server(docs_.path());
        auto port = server.Start();
        EXPECT_TRUE(port.has_value());
        Options o;
        o.headless = true;
        o.server = server.url();
        o.dataDir = data.path().string();
        {
            GameSession session(o);
            EXPECT_TRUE(session.Boot());
            using Clock = std::chrono::steady_clock;
            const auto giveUp = Clock::now() + std::chrono::seconds(30);
            while (server.documentsAnswered() < 2 && Clock::now() < giveUp) session.StepFrame();
            EXPECT_GE(server.documentsAnswered(), 2);
            const auto settled = Clock::now() + std::chrono::milliseconds(500);
            while (Clock::now() < settled) {
                session.StepFrame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            session.Pause(true);
        }
        engine::Application::SetServerOverride("");
        EXPECT_TRUE(engine::Prefs::Open(data.path() / "prefs.sqlite"));
        std::pair<int, int> values{engine::Prefs::GetInt("RateGameNumGames"),
                                   engine::Prefs::GetInt("FreeTicketsVideoReward")};
        engine::Prefs::Close();
        return values;
    }

    TempDir docs_;
};

TEST_F(ServerOverrideTest, AHeadlessRunTakesItsSettingsFromTheGivenServer) {
    const std::string settings = OnlineDocument::Make(R"({"RateGameNumGames": 7})", build::DOCUMENT_SALT);
    Write("settings.txt", settings);
    Write("mediation.txt", OnlineDocument::Make(R"({"FreeTicketsVideoReward": 50})", build::DOCUMENT_SALT));
    EXPECT_EQ(Run(), std::make_pair(7, 50));

    std::string upper = settings;
    for (size_t i = upper.find('\n'); i < upper.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    Write("settings.txt", upper);
    EXPECT_EQ(Run().first, 20);
}

}  // namespace
}  // namespace pellark::test
