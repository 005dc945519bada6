#pragma once
// A game started from the front end, with helpers to press the in-game screens' buttons, to end the
// game at once with a chosen score and to count the select sound.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CountingAudioDevice.h"
#include "TestWorld.h"
#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "online/AdInterstitial.h"
#include "platform/FakeAnalyticsService.h"
#include "platform/FakeNativeSide.h"
#include "play/BallManager.h"
#include "play/MainGame.h"
#include "prizes/GPController.h"
#include "prizes/GPViewPresenter.h"
#include "prizes/PrizesManager.h"
#include "ui/GameOverController.h"
#include "ui/GameOverViewPresenter.h"
#include "ui/HudController.h"
#include "ui/HudViewPresenter.h"
#include "ui/PausedController.h"
#include "ui/PausedViewPresenter.h"
#include "ui/RateGameGameController.h"
#include "ui/RateGameViewPresenter.h"

namespace pellark::test {

inline bool SceneLoaded(const char* name) { return engine::World::Current().scenes().IsLoaded(name); }

class InGameTest : public ::testing::Test {
protected:
    explicit InGameTest(TestWorld::Config config = {}) : config_(config) {
        config_.dataDir = data_.path();
        w = std::make_unique<TestWorld>(config_);
    }

    void SetUp() override { Launch(); }
    // Boots the application on the data folder and starts a game.
    void Launch() {
        auto nativeSide = std::make_unique<platform::FakeNativeSide>();
        native = nativeSide.get();
        platform::NativeSide::Install(std::move(nativeSide));
        auto analyticsService = std::make_unique<platform::FakeAnalyticsService>();
        analytics = analyticsService.get();
        platform::AnalyticsService::Install(std::move(analyticsService));
        ASSERT_TRUE(w->Boot());
        ASSERT_TRUE(w->StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::FE; }, 120));
        InstallSelectCounter();
        ProvideAppServices();
        BeforeFirstGame();
        StartGame();
    }
    void TearDown() override {
        w.reset();
        platform::NativeSide::Install(nullptr);
        platform::AnalyticsService::Install(nullptr);
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
        engine::Time::SetTimeScale(1);
    }
    // Ends this run of the application and launches it again on the same data folder.
    void RelaunchApplication() {
        engine::AudioDevice::Install(std::make_unique<engine::SilentAudioDevice>());
        w.reset();
        MainGame::isTiltEnabled = false;  // what a fresh process starts with
        w = std::make_unique<TestWorld>(config_);
        Launch();
    }
    // Runs on the front end, before the first game loads.
    virtual void BeforeFirstGame() {}

    void StartGame() {
        LoadManager::instance->LoadGame();
        WaitForLoad();
        ASSERT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME);
    }
    void WaitForLoad() {
        ASSERT_TRUE(w->StepUntil([] { return !LoadManager::instance->isLoading; }, 900));
        w->Step(2);  // the new panels and table have run their first frame
    }

    // The catalogue (it answers the milestones) and the rewarded video are application-wide; the
    // start-up scene may not carry them yet.
    void ProvideAppServices() {
        if (PrizesManager::instance && AdInterstitial::instance) return;
        engine::GameObject* app = engine::GameObject::Create("AppServices");
        if (!PrizesManager::instance) app->AddComponent<PrizesManager>();
        if (!AdInterstitial::instance) app->AddComponent<AdInterstitial>();
        w->Step();
        ASSERT_NE(PrizesManager::instance, nullptr);
    }

    // The select clip is a generated asset; a stand-in keeps the count independent of the asset build.
    void InstallSelectCounter() {
        auto device = std::make_unique<CountingAudioDevice>();
        sound = device.get();
        if (!GameFlow::instance->selectClip)
            GameFlow::instance->selectClip = std::make_shared<engine::AudioClip>(std::vector<int16_t>(64), 1, 44100);
        sound->watched = GameFlow::instance->selectClip;
        engine::AudioDevice::Install(std::move(device));
    }
    int SelectSounds() const { return sound->plays; }

    // Into the save record as well: every new table reloads the totals from it.
    static void SetGamesPlayed(int games) {
        ScoreManager::SetGamesPlayed(games);
        GameFlow::instance->SaveGameData();
    }

    GameAssets& host() {
        engine::GameObject* o = engine::GameObject::Find("GameAssets");
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<GameAssets>();
    }
    HudViewPresenter& hud() { return *host().GetComponent<HudController>()->GetHudViewPresenter(); }
    PausedViewPresenter& pause() { return *host().GetComponent<PausedController>()->GetPausedViewPresenter(); }
    GameOverViewPresenter& gameOver() { return *host().GetComponent<GameOverController>()->GetGameOverViewPresenter(); }
    GPViewPresenter& gp() { return *host().GetComponent<GPController>()->GetGPViewPresenter(); }
    RateGameViewPresenter* rate() {
        return static_cast<RateGameViewPresenter*>(host().GetComponent<RateGameGameController>()->GetViewPresenter());
    }
    BallManager* rack() {
        engine::GameObject* o = engine::GameObject::Find("BallManager");
        return o ? o->GetComponent<BallManager>() : nullptr;
    }
    MainGame* driver() {
        engine::GameObject* o = engine::GameObject::Find("Game");
        return o ? o->GetComponent<MainGame>() : nullptr;
    }

    static void Click(ButtonViewPresenter* button) {
        ASSERT_NE(button, nullptr);
        button->OnButtonClicked();
    }
    void PressBack() {
        w->input().TapKey(engine::KeyCode::Escape);
        w->Step();
    }

    // Ends the game as its last registration would: `score` points, then the rack's end sequence.
    void FinishGame(int score) {
        BallManager* b = rack();
        ASSERT_NE(b, nullptr);
        if (score > 0) ScoreManager::AddScore(score);
        b->numBallsRegistered = b->totalBalls - 1;
        b->StartRoutine(b->RegisterScore());
        ASSERT_TRUE(w->StepUntil(
            [] {
                GAME_STATE s = GameStateManager::GetGameState();
                return s == GAME_STATE::GAME_OVER || s == GAME_STATE::GAME_OVER_REWARD;
            },
            600));
        w->Step();
        WaitForCountUp();
    }
    // The game-over numbers count up to their final values over a second or so of real time.
    void WaitForCountUp() {
        ASSERT_TRUE(w->StepUntil(
            [] {
                GameOverController* g = GameOverController::instance();
                return !g || !g->GetGameOverViewPresenter() || !g->GetGameOverViewPresenter()->IsVisible() ||
                       !g->IsCountingUp();
            },
            300));
    }

    TempDir data_;
    TestWorld::Config config_;
    std::unique_ptr<TestWorld> w;
    CountingAudioDevice* sound = nullptr;
    platform::FakeNativeSide* native = nullptr;
    platform::FakeAnalyticsService* analytics = nullptr;
};

}  // namespace pellark::test
