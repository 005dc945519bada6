#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestWorld.h"
#include "WindowTest.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/GameObject.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "prizes/GPController.h"
#include "prizes/GPViewPresenter.h"
#include "ui/HudController.h"
#include "ui/HudViewPresenter.h"
#include "ui/PausedController.h"
#include "ui/PausedViewPresenter.h"

namespace pellark::test {
namespace {

// Taps on the HUD in a real window, with the mouse as a player's: they open and close the screens,
// and the ball waiting on the throwing line stays where it was (a press on a button, or on the screen
// over the table, is the screens' alone).
class HudTapTest : public WindowTest {
protected:
    void SetUp() override {
        Options o;
        std::string error;
        if (!Open(o, error)) GTEST_SKIP() << "no window here: " << error;
        ASSERT_TRUE(FramesUntil([] { return LoadManager::instance && !LoadManager::instance->isLoading &&
                                            State() == GAME_STATE::FE; }));
        LoadManager::instance->LoadGame();
        ASSERT_TRUE(FramesUntil([] { return !LoadManager::instance->isLoading && State() == GAME_STATE::GAME; }));
        Frame(30);
        rack = engine::GameObject::FindComponent<BallManager>("BallManager");
        ASSERT_NE(rack, nullptr);
        engine::GameObject* screens = engine::GameObject::Find("GameAssets");
        ASSERT_NE(screens, nullptr);
        hud = screens->GetComponentInChildren<HudController>()->GetHudViewPresenter();
        paused = screens->GetComponentInChildren<PausedController>()->GetPausedViewPresenter();
        gp = screens->GetComponentInChildren<GPController>()->GetGPViewPresenter();
        ASSERT_TRUE(hud && paused && gp);
    }
    // Where the waiting ball sits across the lane.
    float WaitingBall() const { return rack->balls[static_cast<size_t>(rack->currentBallIndex)]->GetTransform()->position().x; }

    BallManager* rack = nullptr;
    HudViewPresenter* hud = nullptr;
    PausedViewPresenter* paused = nullptr;
    GPViewPresenter* gp = nullptr;
};

TEST_F(HudTapTest, TappingPauseOrGamesAndBackLeavesTheWaitingBallWhereItWas) {
    struct Case {
        const char* name;
        std::function<ButtonViewPresenter*()> open, back;
        GAME_STATE shown;
    } cases[] = {
        {"Pause", [this] { return hud->PauseButton; }, [this] { return paused->ResumeButton; }, GAME_STATE::PAUSE},
        {"Games", [this] { return hud->GPButton; }, [this] { return gp->ResumeButton; }, GAME_STATE::GP_MENU},
    };
    // The player touches the middle of the throwing line: the ball waits there, held on the line.
    ClickAt(320, 900);
    Frame(20);
    ASSERT_NEAR(rack->GetBallStartPosition(), 0.0f, 0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float start = rack->GetBallStartPosition();
        const float ball = WaitingBall();
        ClickOn(c.open()->gameObject());
        ASSERT_TRUE(FramesUntil([&] { return State() == c.shown; }, 30));
        EXPECT_FLOAT_EQ(rack->GetBallStartPosition(), start) << "the tap readied no ball";
        ClickOn(c.back()->gameObject());
        ASSERT_TRUE(FramesUntil([] { return State() == GAME_STATE::GAME; }, 30));
        Frame(10);
        EXPECT_FLOAT_EQ(rack->GetBallStartPosition(), start);
        EXPECT_NEAR(WaitingBall(), ball, 1e-4f) << "the ball still waits where it was";
        EXPECT_EQ(rack->GetNumBallsLeft(), rack->numBalls) << "nothing was thrown";
    }

    // A tap on the table under the Pause button readies the ball on that side (the lane's -x, as the
    // camera looks down the lane), as it always did.
    int x = 0, y = 0;
    ASSERT_TRUE(MiddleOf(hud->PauseButton->gameObject(), x, y));
    ClickAt(x, y + 300);
    EXPECT_LT(rack->GetBallStartPosition(), -0.05f) << "the table still hears a tap beside the button";
}

}  // namespace
}  // namespace pellark::test
