#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/LoadingController.h"
#include "app/LoadingViewPresenter.h"
#include "app/ScoreManager.h"
#include "app/StartupSequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "persist/SaveLoadManager.h"
#include "platform/CloudKeyValueStore.h"

using pellark::GAME_STATE;
using pellark::GameStateManager;
using pellark::LoadManager;
using pellark::SaveLoadManager;
using pellark::ScoreManager;
using pellark::test::TestWorld;

// The cloud's numbers are laid over the saved totals, so the save file must have been read first: the
// other way round, the file's older count would undo the cloud's.
TEST(StartupSequence, TheCloudsTotalsAreLaidOverTheSaveFilesOnes) {
    pellark::test::TempDir data;
    const TestWorld::Config iPhone{.platform = engine::RuntimePlatform::IPhonePlayer, .dataDir = data.path()};
    {
        // The first start on iOS has moved the old preference-held totals in already.
        TestWorld w(iPhone);
        ASSERT_TRUE(w.Boot());
        w.Step();
        SaveLoadManager::instance()->gameData.stats = {120, 10, 500};
        SaveLoadManager::instance()->SaveData("");
    }
    auto store = std::make_unique<platform::MemoryCloudKeyValueStore>();
    store->values["GamesPlayed"] = 37;
    store->values["HighScore"] = 400;
    platform::ScopedService<platform::CloudKeyValueStore> installed(std::move(store));
    TestWorld w(iPhone);
    ASSERT_TRUE(w.Boot());
    w.Step();
    EXPECT_EQ(ScoreManager::GetTickets(), 120);
    EXPECT_EQ(ScoreManager::GetGamesPlayed(), 37);
    EXPECT_EQ(ScoreManager::GetHighScore(), 500);
}

// At start-up the loading screen is held back: a start whose menu stands within the hold never shows
// it, a slow one shows it once the hold is over and takes it down with the menu. A load later in the
// game shows it at once.
TEST(StartupSequence, TheLoadingScreenOnlyShowsForASlowStart) {
    struct Case {
        const char* frames;
        float frameTime;
        bool shown;
    };
    for (Case c : {Case{"a 60th of a second", 1.0f / 60, false}, Case{"a tenth of a second", 0.1f, true}}) {
        SCOPED_TRACE(c.frames);
        TestWorld w;
        ASSERT_TRUE(w.Boot());
        auto* view = engine::GameObject::FindObjectOfType<pellark::LoadingViewPresenter>();
        ASSERT_NE(view, nullptr);
        float shownAt = -1;
        for (int frame = 0; frame < 600 && GameStateManager::GetGameState() != GAME_STATE::FE; ++frame) {
            w.Step(1, c.frameTime);
            if (view->IsVisible() && shownAt < 0) shownAt = engine::Time::realtimeSinceStartup();
        }
        ASSERT_EQ(GameStateManager::GetGameState(), GAME_STATE::FE);
        EXPECT_FALSE(view->IsVisible());
        EXPECT_EQ(shownAt >= 0, c.shown);
        if (c.shown) {
            EXPECT_GE(shownAt, pellark::StartupSequence::kLoadingScreenAfter);
        }

        LoadManager::instance->LoadGame();
        EXPECT_TRUE(view->IsVisible()) << "a game's load is not held back";
        EXPECT_FALSE(pellark::LoadingController::instance->HeldBack());
    }
}
