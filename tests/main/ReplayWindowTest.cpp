/*
 * Plays a whole game in the window with scripted key presses, then starts its replay from the
 * game-over screen and holds the two runs against each other. One BallTrace records both runs in
 * turn, so the first recording is taken out with Stop before Start is called for the replay. Two
 * event handlers, for GameOver and ReplayEnded, set the flags that end the two frame loops, each
 * capped at 20000 rounds. The live score is likewise read before the replay begins, and serves as
 * the reference for what the replay reports.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BallTrace.h"
#include "TestWorld.h"
#include "WindowTest.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "main/DesktopServices.h"
#include "platform/InGameWindow.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "prizes/GPController.h"
#include "ui/FE.h"
#include "ui/GameOverController.h"
#include "ui/GameOverViewPresenter.h"
#include "ui/HudController.h"
#include "ui/HudViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"

namespace pellark::test {
namespace {

// A game played in the window as a player plays it, from the main menu's Play button to the game-over
// screen, and then watched again from that screen's "Watch best game".
class ReplayWindow : public WindowTest {
protected:
    void SetUp() override {
        services = std::make_unique<DesktopServices>("");
        options.width = 640;
        options.height = 960;
        std::string error;
        // The skip returns from SetUp, so on a machine without a window neither the wait below nor
        // the test body runs.
        if (!Open(options, error)) GTEST_SKIP() << "no window: " << error;
        ASSERT_TRUE(FramesUntil([] {
            return LoadManager::instance && !LoadManager::instance->isLoading && State() == GAME_STATE::FE;
        }));
    }
    void TearDown() override {
        // The base class closes down first, while the services still exist; left to the
        // destructors, this class's members would go before the base's.
        WindowTest::TearDown();
        services.reset();
    }
    void Key(SDL_Keycode key, Uint32 type) {
        // Zeroed so that the fields not set here hold no garbage. SDL copies the event into its
        // queue, so a local is enough.
        SDL_Event e{};
        e.type = type;
        e.key.windowID = loop->window().id();
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static BallManager* Rack() { return engine::GameObject::FindComponent<BallManager>("BallManager"); }
    // True when a throw can be made: the game is on, balls are left and none is active. A missing
    // rack counts as not idle.
    static bool Idle() {
        BallManager* rack = Rack();
        if (!rack || State() != GAME_STATE::GAME || rack->GetNumBallsLeft() == 0) return false;
        for (const Ball* b : rack->balls)
            if (b->IsActive()) return false;
        return true;
    }
    template <typename T>
    static T* Screen(ViewPresenter* view) { return dynamic_cast<T*>(view); }
    static MainMenuViewPresenter* Menu() {
        FE* fe = engine::GameObject::FindComponent<FE>("FE");
        return fe && fe->mainMenu() ? fe->mainMenu()->viewPresenter() : nullptr;
    }

    std::unique_ptr<DesktopServices> services;
    Options options;
};

TEST_F(ReplayWindow, WatchingTheBestGameShowsTheSameThrowsAndEndsOnTheSameScore) {
    MainMenuViewPresenter* menu = Menu();
    ASSERT_TRUE(menu && menu->PlayButton);
    Frame(5);
    ClickOn(menu->PlayButton->gameObject());

    BallTrace& trace = BallTrace::Of(loop->session().world());
    trace.Start();
    bool over = false;
    // The handler writes to a local, so it is unsubscribed before the first assertion that could
    // return from the test.
    BallManager::GameOver.Subscribe(this, 1, [&over](const void*, const engine::EventArgs&) { over = true; });
    // Frames as uneven as a busy desktop gives them; each throw a test key pressed for one frame.
    std::mt19937 jitter(3);
    // Frames last from about 11 to 22 ms; the fixed seed repeats the same sequence from run to
    // run.
    std::uniform_real_distribution<float> frameTime(1.0f / 90, 1.0f / 45);
    const SDL_Keycode keys[] = {SDLK_w, SDLK_q, SDLK_e, SDLK_s, SDLK_2};
    int throws = 0, idle = 0;
    for (int i = 0; i < 20000 && !over; ++i) {
        // A throw needs six idle frames in a row; one busy frame starts the count again.
        idle = Idle() ? idle + 1 : 0;
        bool press = idle > 5;
        if (press) Key(keys[throws++ % std::size(keys)], SDL_KEYDOWN);
        loop->Frame(frameTime(jitter));
        loop->Present();
        // The count has already moved on, hence the minus one: the third throw presses index 2 and
        // must release index 2, not 3.
        if (press) Key(keys[(throws - 1) % std::size(keys)], SDL_KEYUP), idle = 0;
        if (press && throws == 3) {
            // A pause of two seconds while the ball rolls, with the back key.
            Frame(10);
            // The first round pauses and lets 120 frames pass; the second resumes and goes
            // straight back to throwing.
            for (int k = 0; k < 2; ++k) {
                Key(SDLK_ESCAPE, SDL_KEYDOWN);
                Frame();
                Key(SDLK_ESCAPE, SDL_KEYUP);
                Frame(k == 0 ? 120 : 1);
            }
        }
    }
    BallManager::GameOver.Unsubscribe(this, 1);
    ASSERT_TRUE(over) << "the game ends, after " << throws << " throws";
    const int score = ScoreManager::GetScore();
    std::vector<float> played = trace.Stop();

    // The first game reaches a games-played reward first; its button goes on to the game-over screen.
    ASSERT_TRUE(FramesUntil([] { return State() == GAME_STATE::GAME_OVER || State() == GAME_STATE::GAME_OVER_REWARD; }));
    if (State() == GAME_STATE::GAME_OVER_REWARD && GPController::instance) GPController::instance->GameOver(nullptr, {});
    auto* gameOver = Screen<GameOverViewPresenter>(GameOverController::instance()->GetViewPresenter());
    ASSERT_TRUE(gameOver && gameOver->WatchBestButton);
    ASSERT_TRUE(FramesUntil([gameOver] { return State() == GAME_STATE::GAME_OVER && gameOver->WatchBestButton->IsVisible(); }, 300))
        << "the new best game is offered";
    Frame(90);  // the numbers count up
    ClickOn(gameOver->WatchBestButton->gameObject());
    ASSERT_TRUE(Replays::instance->Replaying());

    trace.Start();
    bool ended = false;
    Replays::ReplayEnded.Subscribe(this, 2, [&ended](const void*, const engine::EventArgs&) { ended = true; });
    bool sawReplayHud = false;
    int drawn = 0;
    for (int i = 0; i < 20000 && !ended; ++i) {
        Frame();
        ++drawn;
        auto* hud = HudController::instance() ? Screen<HudViewPresenter>(HudController::instance()->GetViewPresenter()) : nullptr;
        // The flag latches, so one frame with all three right is enough. The view is null while
        // another type of view, or none, is up.
        if (hud && State() == GAME_STATE::GAME)
            sawReplayHud |= hud->ReplayText->IsVisible() && hud->StopReplayButton->IsVisible() && !hud->PauseButton->IsVisible();
    }
    Replays::ReplayEnded.Unsubscribe(this, 2);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(sawReplayHud) << "the HUD says REPLAY and offers only to stop";
    const Replays::Result& r = Replays::instance->lastResult();
    EXPECT_TRUE(r.ended);
    // Both the score the replay reached and the one recorded are held against the live game, so
    // agreeing with each other is not enough.
    EXPECT_EQ(r.score, score);
    EXPECT_EQ(r.recorded, score);
    std::vector<float> replayed = trace.Stop();
    EXPECT_EQ(replayed.size(), played.size()) << "as many physics steps on the table";
    // Floats are compared exactly, with no tolerance, so the smallest drift in any step fails.
    EXPECT_TRUE(replayed == played) << "the same throws: every step as long, every ball where it was after it";
    std::string why;
    std::optional<GameRecord> record = Replays::instance->BestGame(why);
    ASSERT_TRUE(record) << why;
    // The pause alone took 120 frames, so a margin of 100 shows it was skipped: a record of 1500
    // frames must be replayed in fewer than 1400.
    EXPECT_LT(drawn, record->FrameCount() - 100) << "the pause is not sat through again";
    EXPECT_TRUE(platform::InGameWindow::IsAnyOpen()) << "the replay's end is told";
    EXPECT_TRUE(platform::InGameWindow::Press("OK"));
    EXPECT_TRUE(FramesUntil([] { return LoadManager::instance && !LoadManager::instance->isLoading && State() == GAME_STATE::FE; }));
}

}  // namespace
}  // namespace pellark::test
