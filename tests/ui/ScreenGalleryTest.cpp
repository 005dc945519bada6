#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "WindowTest.h"
#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "main/DesktopLoop.h"
#include "play/BallManager.h"
#include "play/Hole.h"
#include "play/LaneHint.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "prizes/PrizesOverlayController.h"
#include "prizes/PrizesOverlayViewPresenter.h"
#include "prizes/PrizesPrizesController.h"
#include "ui/FE.h"
#include "ui/GameOverController.h"
#include "ui/GameOverViewPresenter.h"
#include "ui/HudController.h"
#include "ui/HudViewPresenter.h"

using namespace pellark;

namespace {

struct Shape {
    int width, height;
};

using pellark::test::Host;
using pellark::test::State;

FE* Fe() {
    engine::GameObject* o = engine::GameObject::Find("FE");
    return o ? o->GetComponent<FE>() : nullptr;
}

// Where the scoring holes worth `points` show on the screen (pixels, origin bottom left).
std::vector<engine::Vec2> HolesOnScreen(int points) {
    std::vector<engine::Vec2> out;
    auto* camera = engine::GameObject::FindComponent<engine::Camera>("Main Camera");
    engine::GameObject* game = engine::GameObject::Find("Table");
    if (!camera || !game) return out;
    for (Hole* h : game->GetComponentsInChildren<Hole>(true)) {
        if (h->points != points) continue;
        engine::Vec3 s = camera->WorldToScreenPoint(h->transform().position());
        if (s.z > 0) out.push_back({s.x, s.y});
    }
    return out;
}

bool Inside(const engine::Rect& r, engine::Vec2 p, float margin) {
    return p.x > r.x - margin && p.x < r.x + r.width + margin && p.y > r.y - margin && p.y < r.y + r.height + margin;
}

// Every screen of the game in a real window at one screen shape. Each step is checked on what is
// laid out; with PELLARK_SHOT_DIR set the pictures are kept there to be looked over.
class ScreenGalleryTest : public pellark::test::WindowTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        Options o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        std::string error;
        if (!Open(o, error)) GTEST_SKIP() << "no window here: " << error;
    }
    void Snap(const std::string& name) {
        const char* dir = std::getenv("PELLARK_SHOT_DIR");
        if (!dir) return;
        loop->Frame(1.0f / 60);
        EXPECT_TRUE(loop->SaveScreenshot(std::string(dir) + "/" + name + "_" + std::to_string(GetParam().width) + "x" +
                                         std::to_string(GetParam().height) + ".png"));
        loop->Present();
    }
    static bool Idle(GAME_STATE state) { return !LoadManager::instance->isLoading && State() == state; }
    void FinishGame(int score) {
        BallManager* b = engine::GameObject::FindComponent<BallManager>("BallManager");
        ASSERT_NE(b, nullptr);
        ScoreManager::AddScore(score);
        b->numBallsRegistered = b->totalBalls - 1;
        b->StartRoutine(b->RegisterScore());
        ASSERT_TRUE(FramesUntil(
            [] { return State() == GAME_STATE::GAME_OVER || State() == GAME_STATE::GAME_OVER_REWARD; }, 600));
    }
};

TEST_P(ScreenGalleryTest, EveryScreen) {
    Frame(2);
    Snap("loading");
    ASSERT_TRUE(FramesUntil([] { return Idle(GAME_STATE::FE); }));
    Frame(30);
    Snap("main_menu");

    // Some games played, so that the lists show every kind of cell and the next reward is an item.
    ScoreManager::SetGamesPlayed(90);
    ScoreManager::AddTickets(900);
    ASSERT_NE(Fe(), nullptr);
    Fe()->ShowPrizes();
    Frame(20);
    Snap("prizes");
    // Through the loader, as the prizes menu's buttons go: it swaps in the list's icons first.
    for (auto [show, name] : {std::pair<void (FE::*)(), const char*>{&FE::LoadPrizesBalls, "balls"},
                              {&FE::LoadPrizesTables, "tables"},
                              {&FE::LoadPrizesPrizes, "prizes_list"}}) {
        (Fe()->*show)();
        ASSERT_TRUE(FramesUntil([] { return !LoadManager::instance->isLoading; }));
        Frame(20);
        Snap(name);
        Fe()->Back();
        Frame(10);
    }
    // The zoomed prize, drawn at its size: the list's icon is swapped for its large picture.
    Fe()->LoadPrizesPrizes();
    ASSERT_TRUE(FramesUntil([] { return !LoadManager::instance->isLoading; }));
    Frame(10);
    {
        ButtonViewPresenter* icon = Fe()->prizesPrizes()->listCells()[3]->viewPresenter()->IconButton;
        ASSERT_NE(icon, nullptr);
        Fe()->ShowPrizesOverlay(icon->GetSprite(0), engine::Color::White());
        auto* overlay = Fe()->prizesOverlay()->viewPresenter();
        ASSERT_TRUE(FramesUntil([&] { return overlay->IconImage->GetSpriteImage().path.ends_with("_zoom"); }, 60));
        Frame(10);
        Snap("zoom");
        Fe()->OverlaysBack();
        Frame(5);
        Fe()->Back();
        Frame(10);
    }
    Fe()->Back();
    Frame(10);
    Fe()->ShowRateGame();
    Frame(20);
    Snap("rate_front_end");
    Fe()->Back();
    Frame(10);

    LoadManager::instance->LoadGame();
    ASSERT_TRUE(FramesUntil([] { return Idle(GAME_STATE::GAME); }));
    Frame(30);
    Snap("hud");
    // A newcomer's table: the ball waits untouched, so the hint to swipe comes up over the lane.
    auto* hint = engine::GameObject::FindComponent<LaneHint>("LaneHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(FramesUntil([hint] { return hint->Showing(); }, 120));
    Frame(40);
    Snap("lane_hint");
    Host()->ShowPauseMenu();
    Frame(10);
    Snap("pause");
    Host()->Back();
    Frame(10);
    Snap("hud_after_pause");

    // The score label, shown since the pause, leaves the two 100-point holes in sight.
    HudViewPresenter* hud = engine::GameObject::Find("GameAssets")->GetComponent<HudController>()->GetHudViewPresenter();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->ScoreText->IsVisible());
    engine::Rect label;
    ASSERT_TRUE(engine::UISystem::ScreenRect(hud->ScoreText->gameObject(), label));
    std::vector<engine::Vec2> holes = HolesOnScreen(100);
    EXPECT_EQ(holes.size(), 2u);
    for (engine::Vec2 h : holes) EXPECT_FALSE(Inside(label, h, 24)) << "hole at " << h.x << ", " << h.y;

    Host()->ShowGPMenu();
    Frame(10);
    Snap("games_played");
    Host()->Back();
    Frame(5);

    FinishGame(4250);
    if (State() == GAME_STATE::GAME_OVER_REWARD) {
        Frame(20);
        Snap("reward");
        Host()->Back();
        Host()->GameOver();
    }
    Frame(20);
    Snap("game_over_counting");
    Frame(240);
    Snap("game_over");

    // A game below the best: no button to watch it, and the panel ends under the row above it.
    LoadManager::instance->ReloadGame2();
    ASSERT_TRUE(FramesUntil([] { return Idle(GAME_STATE::GAME); }));
    Frame(10);
    FinishGame(120);
    Frame(240);
    Snap("game_over_no_best");
    GameOverViewPresenter* over =
        engine::GameObject::Find("GameAssets")->GetComponent<GameOverController>()->GetGameOverViewPresenter();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->WatchBestButton->IsVisible());
    engine::Rect panel, share;
    ASSERT_TRUE(engine::UISystem::ScreenRect(over->BackgroundImage->gameObject(), panel));
    ASSERT_TRUE(engine::UISystem::ScreenRect(over->FacebookButton->gameObject(), share));
    const float scale = panel.width / 580;
    EXPECT_GT(share.y - panel.y, 10 * scale) << "the share button stays inside the panel";
    EXPECT_LT(share.y - panel.y, 40 * scale) << "no empty band under the share button";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenGalleryTest, ::testing::Values(Shape{640, 960}, Shape{540, 1200}, Shape{1080, 1920},
                                                                   Shape{768, 1024}),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
