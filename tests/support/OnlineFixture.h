#pragma once
// A booted game pointed at a loopback server, with the outside services replaced by fakes and the
// log collected.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "TestWorld.h"
#include "engine/core/Log.h"
#include "online/OnlineDocument.h"
#include "pellark/BuildSettings.h"
#include "platform/FakeAnalyticsService.h"
#include "platform/FakeNativeSide.h"

namespace pellark::test {

inline std::string DocumentPath(const std::string& file) { return "/android/pellark/1.17.0/" + file; }
inline std::string Document(const std::string& json) { return OnlineDocument::Make(json, build::DOCUMENT_SALT); }

class OnlineTest : public ::testing::Test {
protected:
    OnlineTest()
        : logSink_([this](const engine::LogRecord& r) {
              std::lock_guard lock(logMutex_);
              log.push_back(std::string(r.area) + ": " + std::string(r.message));
          }) {}

    ~OnlineTest() override {
        game.reset();
        engine::Application::SetServerOverride("");
    }

    // Starts the game; the fakes go in first so the start-up sees them.
    void Boot(engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer) {
        TestWorld::Config config;
        config.platform = platform;
        game = std::make_unique<TestWorld>(config);
        engine::Application::SetServerOverride(server.url());
        ASSERT_TRUE(game->Boot());
    }

    // Frames with a little real time between them, so that the loopback answers arrive.
    template <typename Pred>
    bool StepUntil(Pred pred, double seconds = 10) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            game->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Logged(const std::string& text) const {
        std::lock_guard lock(logMutex_);
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    bool StepUntilLogged(const std::string& text, double seconds = 10) {
        return StepUntil([&] { return Logged(text); }, seconds);
    }

    LoopbackServer server;
    std::vector<std::string> log;
    platform::FakeAnalyticsService* analytics = nullptr;
    platform::FakeNativeSide* native = nullptr;
    std::unique_ptr<TestWorld> game;

private:
    // The log calls its sink from whichever thread logs, the web requests' included.
    mutable std::mutex logMutex_;
    engine::ScopedLogSink logSink_;
    platform::ScopedService<platform::AnalyticsService> analyticsSlot_{[this] {
        auto fake = std::make_unique<platform::FakeAnalyticsService>();
        analytics = fake.get();
        return fake;
    }()};
    platform::ScopedService<platform::NativeSide> nativeSlot_{[this] {
        auto fake = std::make_unique<platform::FakeNativeSide>();
        native = fake.get();
        return fake;
    }()};
};

}  // namespace pellark::test
