/*
 * Boots a small game world for each case and checks GameFlow through its visible effects: stored
 * preferences, scale factors, score totals, audio state and the quit flag. Most cases boot the
 * world, step it once so start-up work is done, then act on GameFlow::instance. Preferences, the
 * listener's pause and the quit request are reached through static calls, so cases set the state
 * they depend on before checking it.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/GameFlow.h"
#include "app/ScoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "persist/SaveLoadManager.h"
#include "platform/CloudKeyValueStore.h"

using engine::Prefs;
using pellark::GameFlow;
using pellark::ScoreManager;
using pellark::test::TestWorld;

TEST(GameFlowStart, FirstStartWritesDefaultsAndALaterStartKeepsThem) {
    // Both worlds use this folder, which is how the second start finds the preferences of the
    // first. The inner scope ends the first world before the second boots.
    pellark::test::TempDir data;
    {
        TestWorld w({.dataDir = data.path()});
        ASSERT_TRUE(w.Boot());
        w.Step();
        EXPECT_EQ(Prefs::GetInt("GameStarts"), 1);
        EXPECT_TRUE(GameFlow::IsAudioEnabled());
        EXPECT_EQ(Prefs::GetInt("RateGameNumGames"), 20);
        EXPECT_EQ(Prefs::GetInt("ShowMainMenuRateGame"), 1);
        // Values that differ from the defaults 20 and 1, so a second start that wrote the defaults
        // again would be noticed.
        Prefs::SetInt("RateGameNumGames", 40);
        Prefs::SetInt("ShowMainMenuRateGame", 0);
        GameFlow::instance->EnableAudio(false);
    }
    TestWorld again({.dataDir = data.path()});
    ASSERT_TRUE(again.Boot());
    again.Step();
    EXPECT_EQ(Prefs::GetInt("GameStarts"), 2);
    EXPECT_FALSE(GameFlow::IsAudioEnabled());
    EXPECT_EQ(Prefs::GetInt("AudioDisabled"), 1);
    EXPECT_EQ(Prefs::GetInt("RateGameNumGames"), 40);
    EXPECT_EQ(Prefs::GetInt("ShowMainMenuRateGame"), 0);
}

TEST(GameFlowStart, ScaleFactorsFollowTheScreen) {
    struct Case {
        int w, h;
        float x, y, ratio;
    };
    // The expected scales are relative to 640 x 960: 1536 / 640 = 2.4 and 2048 / 960 = 2.1333,
    // while the ratio is 1536 / 2048 = 0.75.
    for (Case c : {Case{640, 960, 1, 1, 0.6667f}, Case{1280, 1920, 2, 2, 0.6667f}, Case{1536, 2048, 2.4f, 2.1333f, 0.75f}}) {
        SCOPED_TRACE(c.w);
        TestWorld w({.width = c.w, .height = c.h});
        ASSERT_TRUE(w.Boot());
        EXPECT_FLOAT_EQ(GameFlow::GetGuiXScale(), c.x);
        EXPECT_NEAR(GameFlow::GetGuiYScale(), c.y, 1e-4);
        EXPECT_NEAR(GameFlow::ScreenWidthOverHeight(), c.ratio, 1e-4);
    }
}

TEST(GameFlowStart, TheCloudCanOnlyRaiseGamesPlayedAndHighScore) {
    auto store = std::make_unique<platform::MemoryCloudKeyValueStore>();
    store->values["GamesPlayed"] = 37;
    store->values["HighScore"] = 5;
    platform::ScopedService<platform::CloudKeyValueStore> installed(std::move(store));
    {
        TestWorld w({.platform = engine::RuntimePlatform::IPhonePlayer});
        ASSERT_TRUE(w.Boot());
        w.Step();
        // The order is tickets, games played, high score. Local 0 games lose to the cloud's 37,
        // while the local high score of 900 beats the cloud's 5.
        pellark::SaveLoadManager::instance()->gameData.stats = {0, 0, 900};
        GameFlow::instance->LoadGameData();
        EXPECT_EQ(ScoreManager::GetGamesPlayed(), 37);
        EXPECT_EQ(ScoreManager::GetHighScore(), 900);
        GameFlow::instance->SaveGameData();
        EXPECT_EQ(pellark::SaveLoadManager::instance()->gameData.stats.gamesplayed, 37);
    }
    {
        // Off iOS the cloud store answers 0 for every key.
        TestWorld w;
        ASSERT_TRUE(w.Boot());
        w.Step();
        pellark::SaveLoadManager::instance()->gameData.stats = {3, 4, 5};
        GameFlow::instance->LoadGameData();
        EXPECT_EQ(ScoreManager::GetGamesPlayed(), 4);
        EXPECT_EQ(ScoreManager::GetTickets(), 3);
    }
}

TEST(GameFlowSound, SelectClickPlaysOnlyWithSoundOn) {
    TestWorld w;
    ASSERT_TRUE(w.Boot());
    w.Step();
    GameFlow* flow = GameFlow::instance;
    // 4410 mono samples at 44100 Hz last 0.1 s, and no step runs between the two clicks, so both
    // still count as active.
    flow->selectClip = std::make_shared<engine::AudioClip>(std::vector<int16_t>(4410), 1, 44100);
    ASSERT_NE(flow->myAudioSource, nullptr);
    flow->PlaySelectSfx();
    flow->PlaySelectSfx();
    EXPECT_EQ(flow->myAudioSource->activeOneShots(), 2) << "clicks overlap";
    flow->EnableAudio(false);
    // Lets the two earlier clicks run out, so the count below shows only whether the muted click
    // started.
    w.Step(10);
    flow->PlaySelectSfx();
    EXPECT_EQ(flow->myAudioSource->activeOneShots(), 0);
}

TEST(GameFlowSound, ComingBackFromTheBackgroundResumesSound) {
    TestWorld w;
    ASSERT_TRUE(w.Boot());
    w.Step();
    engine::AudioListener::SetPause(true);
    w.world().SendApplicationPause(true);
    EXPECT_TRUE(engine::AudioListener::pause()) << "going to the background changes nothing here";
    w.world().SendApplicationPause(false);
    EXPECT_FALSE(engine::AudioListener::pause());
    engine::AudioListener::SetPause(true);
    w.world().SendApplicationFocus(true);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST(GameFlowQuit, TheNativeQuitDialogClosesTheApplicationByName) {
    TestWorld w;
    ASSERT_TRUE(w.Boot());
    w.Step();
    // Clears any earlier request, so the flag below can only come from the message. The second
    // reset keeps it from reaching later tests.
    engine::Application::ResetQuit();
    EXPECT_TRUE(engine::GameObject::Find("GameEngine")->SendMessage("CloseApplication"));
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ResetQuit();
}
