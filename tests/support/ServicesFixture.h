#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CountingAudioDevice.h"
#include "TestWorld.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/Analytics.h"
#include "persist/SaveLoadManager.h"
#include "platform/AnalyticsService.h"
#include "platform/FakeAnalyticsService.h"
#include "platform/FakeAndroidActivity.h"
#include "platform/FakeGameCenterService.h"
#include "platform/FakeNativeSide.h"
#include "platform/FakePlayGamesClient.h"
#include "platform/FakeSocialSdk.h"
#include "platform/FakeUrlOpener.h"
#include "platform/ServiceCallbacks.h"

namespace pellark::test {

struct ServicesSetup {
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    bool signedIn = true;      // the start-up's silent sign-in succeeds
    bool gameCenterIn = true;  // Game Center's local player is authenticated
    bool socialReady = true;   // the social SDK finishes initialising
};

// A booted game on one platform with a fake of every outside service: the Play Games client, Game
// Center, the social SDK, the native side, the Android activity, the link opener and analytics. The
// start-up's own sign-in and SDK set-up are answered, so each test begins from a settled state.
class ServicesTest : public ::testing::Test {
protected:
    using Setup = ServicesSetup;

    void Start(const Setup& s = Setup{}) {
        TestWorld::Config config;
        config.platform = s.platform;
        world = std::make_unique<TestWorld>(config);
        auto device = std::make_unique<CountingAudioDevice>();
        audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        play = Install<platform::PlayGamesClient>(std::make_unique<platform::FakePlayGamesClient>());
        play->signInSucceeds = s.signedIn;
        gameCenter = Install<platform::GameCenterService>(std::make_unique<platform::FakeGameCenterService>());
        gameCenter->authenticated = s.gameCenterIn;
        social = Install<platform::SocialSdk>(std::make_unique<platform::FakeSocialSdk>());
        native = Install<platform::NativeSide>(std::make_unique<platform::FakeNativeSide>());
        activity = Install<platform::AndroidActivity>(std::make_unique<platform::FakeAndroidActivity>());
        links = Install<platform::UrlOpener>(std::make_unique<platform::FakeUrlOpener>());
        analytics = Install<platform::AnalyticsService>(std::make_unique<platform::FakeAnalyticsService>());
        ASSERT_TRUE(world->Boot());
        world->Step();
        audio->watched = GameFlow::instance ? GameFlow::instance->selectClip : nullptr;
        // Start-up: the silent sign-in and, after a success, the cloud load it starts.
        play->ReleaseAll();
        gameCenter->ReleaseAll();
        if (s.socialReady) social->Release();
        ASSERT_TRUE(world->StepUntil([] {
            return LoadManager::instance && !LoadManager::instance->isLoading &&
                   GameStateManager::GetGameState() == GAME_STATE::FE;
        }));
        Forget();
    }

    void TearDown() override {
        world.reset();
        platform::PlayGamesClient::Install(nullptr);
        platform::GameCenterService::Install(nullptr);
        platform::SocialSdk::Install(nullptr);
        platform::NativeSide::Install(nullptr);
        platform::AndroidActivity::Install(nullptr);
        platform::UrlOpener::Install(nullptr);
        platform::AnalyticsService::Install(nullptr);
        engine::AudioDevice::Install(nullptr);
        platform::ServiceCallbacks::Main().Clear();
        Analytics::isServiceAvailable = false;
    }

    // Clears what the fakes have recorded so far.
    void Forget() {
        play->calls.clear();
        gameCenter->calls.clear();
        social->calls.clear();
        native->calls.clear();
        links->opened.clear();
        analytics->shares.clear();
        analytics->logins.clear();
    }

    // The native side's calls as "method arg|arg|...".
    std::vector<std::string> NativeCalls() const {
        std::vector<std::string> out;
        for (const auto& c : native->calls) {
            std::string line = c.method;
            for (size_t i = 0; i < c.args.size(); ++i) line += (i ? "|" : " ") + c.args[i];
            out.push_back(line);
        }
        return out;
    }

    void Message(const std::string& object, const std::string& method, const std::string& arg = {}) {
        platform::FakeNativeSide::SendMessage(object, method, arg);
        world->Step();
    }

    int sounds() const { return audio->plays; }
    GameDataVO& record() { return SaveLoadManager::instance()->gameData; }

    template <typename Service, typename Fake>
    static Fake* Install(std::unique_ptr<Fake> fake) {
        Fake* raw = fake.get();
        Service::Install(std::move(fake));
        return raw;
    }

public:
    std::unique_ptr<TestWorld> world;
    CountingAudioDevice* audio = nullptr;
    platform::FakePlayGamesClient* play = nullptr;
    platform::FakeGameCenterService* gameCenter = nullptr;
    platform::FakeSocialSdk* social = nullptr;
    platform::FakeNativeSide* native = nullptr;
    platform::FakeAndroidActivity* activity = nullptr;
    platform::FakeUrlOpener* links = nullptr;
    platform::FakeAnalyticsService* analytics = nullptr;
};

// Collects warnings and errors of one area while it lives.
class LogCapture {
public:
    explicit LogCapture(std::string area)
        : sink_([this, area = std::move(area)](const engine::LogRecord& r) {
              std::lock_guard lock(mutex_);
              if (r.area == area && r.level >= engine::LogLevel::Warning) lines.emplace_back(r.message);
          }) {}
    std::vector<std::string> lines;

private:
    // The log calls its sink from whichever thread logs, the services' callback threads included.
    std::mutex mutex_;
    engine::ScopedLogSink sink_;
};

}  // namespace pellark::test
