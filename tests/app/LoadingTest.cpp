/*
 * Runs whole scene loads in a booted TestWorld and checks which scenes stand afterwards, what the
 * game state is and how often the load notifications came. The fixture first steps the world to
 * the front end, so a test starts with the menu up. Loads run across steps: a test asks
 * LoadManager for one, then steps until isLoading drops before it looks at the scenes. The last
 * two tests turn to the loading screen and read its dots and arrow through their CanvasGroup
 * alpha.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/LoadingController.h"
#include "app/LoadingViewPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace pellark;
using engine::GameObject;

namespace {
bool Loaded(const char* scene) { return engine::World::Current().scenes().IsLoaded(scene); }

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.Boot());
        ASSERT_TRUE(w.StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::FE; }, 60));
    }
    // A request only starts a load, so checks on its result have to wait for this. The limit of
    // 600 turns a load that never ends into a failure instead of a hang.
    void LoadUntilIdle() {
        ASSERT_TRUE(w.StepUntil([] { return !LoadManager::instance->isLoading; }, 600));
    }
    test::TestWorld w;
};
}  // namespace

TEST_F(LoadingTest, StartUpEndsOnTheFrontEnd) {
    EXPECT_TRUE(Loaded("FE"));
    EXPECT_FALSE(Loaded("Game"));
    EXPECT_FALSE(Loaded("GameAssets"));
}

TEST_F(LoadingTest, GameRestartAndBackToTheFrontEnd) {
    int gameLoads = 0;
    // The handler refers to a local of this test, while the world belongs to the fixture and
    // outlives the test body. It is therefore taken off at the end, under the same owner and
    // number.
    LoadManager::instance->MainGameLoaded.Subscribe(this, 1, [&](const void*, const engine::EventArgs&) {
        ++gameLoads;
        EXPECT_TRUE(Loaded("GameAssets")) << "the screens are loaded before the table";
        EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::LOAD);
    });
    LoadManager::instance->LoadGame();
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::LOAD);
    LoadManager::instance->LoadGame();  // dropped: a load is running
    LoadUntilIdle();
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME);
    EXPECT_FALSE(Loaded("FE"));
    EXPECT_TRUE(Loaded("Game"));

    GameObject* assetsBefore = GameObject::Find("GameAssets");
    GameObject* tableBefore = GameObject::Find("Game");
    LoadManager::instance->ReloadGame2();
    LoadUntilIdle();
    EXPECT_EQ(gameLoads, 2);
    EXPECT_EQ(GameObject::Find("GameAssets"), assetsBefore) << "a restart keeps the in-game screens";
    EXPECT_NE(GameObject::Find("Game"), nullptr);
    (void)tableBefore;

    int feLoads = 0;
    LoadManager::instance->FELoaded.Subscribe(this, 2, [&](const void*, const engine::EventArgs&) { ++feLoads; });
    // PRIZES is passed here, yet the state expected once the load has ended is FE.
    LoadManager::instance->LoadFE(GAME_STATE::PRIZES);
    LoadUntilIdle();
    EXPECT_EQ(feLoads, 1);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::FE);
    EXPECT_TRUE(Loaded("FE"));
    EXPECT_FALSE(Loaded("Game"));
    EXPECT_FALSE(Loaded("GameAssets"));

    // The front end while it is still loaded: no reload, but the notification and the state still come.
    GameObject* fe = GameObject::Find("FE");
    LoadManager::instance->LoadFE(GAME_STATE::FE);
    LoadUntilIdle();
    EXPECT_EQ(feLoads, 2);
    EXPECT_EQ(GameObject::Find("FE"), fe);
    LoadManager::instance->MainGameLoaded.Unsubscribe(this, 1);
    LoadManager::instance->FELoaded.Unsubscribe(this, 2);
}

TEST_F(LoadingTest, DotsStepInRealTimeWhileTheGameIsFrozen) {
    LoadingController* loading = LoadingController::instance;
    ASSERT_NE(loading, nullptr);
    auto* view = GameObject::FindObjectOfType<LoadingViewPresenter>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->DotImages.size(), 3u);
    auto alpha = [](ImageViewPresenter* p) {
        return p->gameObject().GetComponent<engine::CanvasGroup>()->alpha;
    };
    // Scaled time stands still from here on, so dots that still step must be counting real time.
    engine::Time::SetTimeScale(0);
    loading->ShowLoading(true);
    std::vector<std::string> steps;
    // Eight samples cover the six steps of one cycle for three dots (3 + 3) and the first two of
    // the next.
    for (int step = 0; step < 8; ++step) {
        w.StepSeconds(loading->cycleTime);
        // Four characters per sample, the dots first and the arrow last: two lit dots without the
        // arrow read "**. ".
        std::string lit;
        for (auto* dot : view->DotImages) lit += alpha(dot) > 0.9f ? '*' : '.';
        lit += alpha(view->DownArrowImage) > 0.9f ? '>' : ' ';
        steps.push_back(lit);
    }
    engine::Time::SetTimeScale(1);
    // No dot, one, two, three, three and the arrow; the sixth step lights everything and dims it at
    // once, so the cycle of n + 3 steps starts over from dim.
    EXPECT_EQ(steps, (std::vector<std::string>{"... ", "*.. ", "**. ", "*** ", "***>", "... ", "... ", "*.. "}));
}

TEST_F(LoadingTest, HidingTheLoadingScreenHidesEveryDot) {
    auto* view = GameObject::FindObjectOfType<LoadingViewPresenter>();
    ASSERT_NE(view, nullptr);
    LoadingController::instance->ShowLoading(true);
    // By the pattern of the test above, two dots are lit after three steps, so hiding has
    // something to clear.
    w.StepSeconds(LoadingController::instance->cycleTime * 3);
    LoadingController::instance->ShowLoading(false);
    for (auto* dot : view->DotImages) {
        EXPECT_FALSE(dot->IsVisible());
        EXPECT_EQ(dot->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    }
}
