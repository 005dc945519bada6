/*
 * Plays the front end in a real window with pushed mouse and key events, and checks both the state
 * of the screens and the pixels drawn. The one test goes from the main menu through a full game to
 * the prizes and the ball list, picks a ball, and plays a second game to see that ball on the
 * rack. The helpers run frames until a condition holds, because screens and loads take several
 * frames. An ASSERT inside a helper leaves only that helper, so the test looks at
 * HasFatalFailure() after the long ones. Screen objects are looked up again after each trip
 * through the game.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "TestWorld.h"
#include "WindowTest.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UISystem.h"
#include "engine/window/Window.h"
#include "main/DesktopLoop.h"
#include "persist/PlayerPrefsManager.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "prizes/GPViewPresenter.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesController.h"
#include "prizes/PrizesItemsViewPresenter.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "prizes/PrizesViewPresenter.h"
#include "ui/FE.h"
#include "ui/GameOverViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"

namespace pellark::test {
namespace {

// Used twice: SetUp skips the test when this texture cannot be found, and the second game compares
// the texture on every racked ball with it.
constexpr const char* kRedWhiteTexture = "Classic/Textures/Ball/Classic/ball_tex_red_white";

// A player in front of the window: every step is a mouse click (or drag) on what is drawn, and each
// screen is checked on the pixels it shows as well as on its state.
class FrontEndShotTest : public WindowTest {
protected:
    void SetUp() override {
        std::string error;
        // A machine without a window, or a build without the generated textures, skips the test
        // instead of failing it; the skip returns from SetUp and the test body does not run.
        if (!Open(options, error)) GTEST_SKIP() << "no window: " << error;
        if (!engine::Resources::Resolve(kRedWhiteTexture, engine::Texture::kExtensions))
            GTEST_SKIP() << "the ball textures come from the asset generator, not built here";
    }
    // Null while no FE object exists, as may happen during a load, so the waiting conditions test
    // Fe() before they use it.
    static FE* Fe() {
        engine::GameObject* o = engine::GameObject::Find("FE");
        return o ? o->GetComponent<FE>() : nullptr;
    }
    // All three parts are needed: the state alone could already match while a load is still going
    // on, and a click would then land on a screen that is not ready.
    static bool Idle(GAME_STATE state) {
        return LoadManager::instance && !LoadManager::instance->isLoading && GameStateManager::GetGameState() == state;
    }

    // Refuses a widget that is missing, hidden or without a place on screen, so a click cannot
    // pass by hitting something else. The failure ends Click only; the caller carries on unless it
    // checks.
    void Click(const ViewPresenter* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->IsVisible()) << widget->GetName();
        int x = 0, y = 0;
        ASSERT_TRUE(MiddleOf(widget->gameObject(), x, y)) << widget->GetName();
        ClickAt(x, y);
    }
    // Drags the pointer up by `dy` window points in small steps, as a finger scrolls a list.
    void DragUp(int x, int y, int dy) {
        // The pointer is moved and a frame run before the press, so the press starts from a known
        // position.
        Mouse(SDL_MOUSEMOTION, x, y);
        Frame();
        // Stays true from just before the press to just before the release, and so covers every
        // motion event of the drag.
        held = true;
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        // Steps are 20 points and the last may overshoot: for dy = 150 there are eight, ending at
        // y - 160, and the release below is at y - 150.
        for (int moved = 0; moved < dy; moved += 20) {
            Mouse(SDL_MOUSEMOTION, x, y - moved - 20);
            Frame();
        }
        Frame(4);
        held = false;
        Mouse(SDL_MOUSEBUTTONUP, x, y - dy);
        // Gives the list time to move on and settle before the caller measures where it stands.
        Frame(90);
    }
    void Key(SDL_Keycode key) {
        // Press and release each get their own frame, so the key is down for one whole frame and
        // is not pressed and let go within the same one.
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = key;
            e.key.windowID = loop->window().id();
            SDL_PushEvent(&e);
            Frame();
        }
    }
    // With PELLARK_SHOT_DIR set, keeps a picture of the next frame there, to look the screens over.
    void Snapshot(const std::string& name) {
        const char* dir = std::getenv("PELLARK_SHOT_DIR");
        // Without the variable no frame is run at all; with it the game advances by one extra
        // frame per picture.
        if (!dir) return;
        loop->Frame(1.0f / 60);
        EXPECT_TRUE(loop->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
        loop->Present();
    }
    // The colour drawn in the middle of a widget in the next frame.
    std::array<int, 3> PixelAt(const ViewPresenter* widget) {
        int w = 0, h = 0;
        // The pixels are read between Frame and Present, while the picture just drawn is still
        // there to be read.
        loop->Frame(1.0f / 60);
        std::vector<uint8_t> px = loop->renderer().ReadPixels(w, h);
        loop->Present();
        // A failed read gives -1 in each channel, which cannot pass a lower bound such as "red
        // above 180".
        if (w <= 0 || h <= 0) return {-1, -1, -1};
        engine::Rect r;
        if (!engine::UISystem::ScreenRect(widget->gameObject(), r)) return {-1, -1, -1};
        int x = std::clamp(static_cast<int>(r.x + r.width / 2), 0, w - 1);
        // The rectangle and the pixel rows count y from opposite edges, hence the flip: with h =
        // 100, a widget at y = 10 and 20 high has its middle at 20 and is read from row 79. The
        // clamp keeps the index inside the buffer when the middle is off screen.
        int y = std::clamp(h - 1 - static_cast<int>(r.y + r.height / 2), 0, h - 1);
        const uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // Throws with the desktop test key until the game-over screen is up, going on from the
    // games-played reward screen when a milestone comes first.
    void PlayToGameOver() {
        ASSERT_TRUE(FramesUntil([] { return Idle(GAME_STATE::GAME); }));
        // At most 40 throws, each followed by up to 150 frames. A wait that runs out is not an
        // error here: it means the game goes on, and the next throw follows.
        for (int throws = 0; throws < 40 && GameStateManager::GetGameState() == GAME_STATE::GAME; ++throws) {
            Key(SDLK_w);
            FramesUntil([] { return GameStateManager::GetGameState() != GAME_STATE::GAME; }, 150);
        }
        if (GameStateManager::GetGameState() == GAME_STATE::GAME_OVER_REWARD) {
            auto* reward = engine::GameObject::FindObjectOfType<GPViewPresenter>();
            // A missing presenter makes this wait time out and fail, so the click below is not
            // reached with a null pointer.
            ASSERT_TRUE(FramesUntil([&] { return reward && reward->ResumeButton->IsVisible(); }, 300));
            Frame(30);
            Click(reward->ResumeButton);
        }
        // Looked up only for the failure message, where -1 stands for a rack that was not found.
        engine::GameObject* rackObject = engine::GameObject::Find("BallManager");
        BallManager* rack = rackObject ? rackObject->GetComponent<BallManager>() : nullptr;
        // Waits for the state and for the visible panel together, finding the presenter anew on
        // each poll.
        ASSERT_TRUE(FramesUntil([] {
            auto* over = engine::GameObject::FindObjectOfType<GameOverViewPresenter>();
            return GameStateManager::GetGameState() == GAME_STATE::GAME_OVER && over && over->IsVisible();
        }, 900)) << "the game did not reach its game-over screen: state "
                 << GameStateName(GameStateManager::GetGameState()) << ", balls registered "
                 << (rack ? rack->numBallsRegistered : -1) << " of " << (rack ? rack->numBalls : -1);
        Frame(60);
    }
    // Needs the game-over screen to be up, and ends with the main menu as the current view.
    void LeaveGameForTheMainMenu() {
        auto* over = engine::GameObject::FindObjectOfType<GameOverViewPresenter>();
        ASSERT_NE(over, nullptr);
        Click(over->MainMenuButton);
        ASSERT_TRUE(FramesUntil([] { return Fe() && Idle(GAME_STATE::FE); })) << "no main menu after the game";
        Frame(3);
        ASSERT_EQ(Fe()->screens().GetCurrentView(), Fe()->mainMenu()->GetViewPresenter());
    }

    Options options;
};

TEST_F(FrontEndShotTest, UseRedWhiteAfterOneGameAndPlayWithIt) {
    ASSERT_TRUE(FramesUntil([] { return Fe() && Idle(GAME_STATE::FE); })) << "the front end did not come up";
    Frame(3);
    MainMenuViewPresenter* menu = Fe()->mainMenu()->viewPresenter();
    ASSERT_NE(menu, nullptr);
    auto play = PixelAt(menu->PlayButton);
    EXPECT_GT(play[0], 180);  // the orange Play button is drawn where the click will go
    EXPECT_LT(play[2], 100);
    Snapshot("main_menu");

    // One game first, so that the games-played ball "RedWhite" is free.
    Click(menu->PlayButton);
    PlayToGameOver();
    // A failure inside PlayToGameOver does not stop this function, so without the check the test
    // would go on clicking in the wrong screen.
    if (HasFatalFailure()) return;
    LeaveGameForTheMainMenu();
    if (HasFatalFailure()) return;

    menu = Fe()->mainMenu()->viewPresenter();
    Click(menu->PrizesButton);
    PrizesViewPresenter* prizes = Fe()->prizes()->viewPresenter();
    ASSERT_EQ(Fe()->screens().GetCurrentView(), prizes);
    Snapshot("prizes");
    Click(prizes->BallsButton);
    // The ball list comes after a load, so it is waited for; the prizes screen above is expected
    // right after the click.
    ASSERT_TRUE(FramesUntil([] { return Idle(GAME_STATE::FE); }));
    Frame(3);
    PrizesBallsController* balls = Fe()->prizesBalls();
    ASSERT_EQ(Fe()->screens().GetCurrentView(), balls->GetViewPresenter());

    PrizesListCellController* redWhite = nullptr;
    for (PrizesListCellController* c : balls->listCells())
        if (c->itemName() == "RedWhite") redWhite = c;
    ASSERT_NE(redWhite, nullptr);
    ButtonViewPresenter* use = redWhite->viewPresenter()->UseButton;
    ASSERT_TRUE(use->IsVisible()) << "RedWhite is still locked after a game";

    // Scroll until its Use button is inside the list's viewport, then press it.
    engine::GameObject* viewport = nullptr;
    // The viewport is the clipped area of the list, found by name among the direct children of the
    // scroll view.
    for (engine::Transform* c : balls->viewPresenter()->ScrollView->transform().children())
        if (c->gameObject().name() == "Viewport") viewport = &c->gameObject();
    ASSERT_NE(viewport, nullptr);
    // Only the vertical extent counts, and the whole button must fit. A rectangle that cannot be
    // had counts as not inside, so the scrolling goes on.
    auto inside = [&] {
        engine::Rect v, b;
        return engine::UISystem::ScreenRect(*viewport, v) && engine::UISystem::ScreenRect(use->gameObject(), b) &&
               b.y >= v.y && b.y + b.height <= v.y + v.height;
    };
    int vx = 0, vy = 0;
    ASSERT_TRUE(MiddleOf(*viewport, vx, vy));
    // Each drag runs from 150 points below the viewport's middle up to it, 150 points left of
    // centre; twelve drags are the limit, and the assertion after the loop catches a list that
    // never got there.
    for (int drags = 0; drags < 12 && !inside(); ++drags) DragUp(vx - 150, vy + 150, 150);
    ASSERT_TRUE(inside());
    Click(use);
    // What is saved is the item's name, not the path of its texture.
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "RedWhite");
    EXPECT_TRUE(redWhite->viewPresenter()->SelectedImage->IsVisible());
    auto selected = PixelAt(redWhite->viewPresenter()->CellBackgroundImage);
    // The margin of 40 over red keeps a grey or white cell, where both channels are about equal,
    // from passing.
    EXPECT_GT(selected[1], selected[0] + 40);  // the cell in use turns green
    Snapshot("balls");

    Click(balls->viewPresenter()->BackButton);
    ASSERT_EQ(Fe()->screens().GetCurrentView(), prizes);
    Click(prizes->MainMenuButton);
    menu = Fe()->mainMenu()->viewPresenter();
    ASSERT_EQ(Fe()->screens().GetCurrentView(), menu);

    Click(menu->PlayButton);
    ASSERT_TRUE(FramesUntil([] { return Idle(GAME_STATE::GAME); }));
    engine::GameObject* rackObject = engine::GameObject::Find("BallManager");
    ASSERT_NE(rackObject, nullptr);
    BallManager* rack = rackObject->GetComponent<BallManager>();
    ASSERT_FALSE(rack->balls.empty());
    auto redWhiteTexture = engine::Resources::Load<engine::Texture>(kRedWhiteTexture);
    for (Ball* ball : rack->balls) {
        auto* renderer = ball->GetComponent<engine::MeshRenderer>();
        // The renderer may sit on the ball itself or on one of its children, so both places are
        // searched.
        if (!renderer) renderer = ball->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->material, nullptr);
        EXPECT_EQ(renderer->material->mainTexture(), redWhiteTexture);
    }
    Frame(30);
    Snapshot("game_red_white");

    PlayToGameOver();
    if (HasFatalFailure()) return;
    LeaveGameForTheMainMenu();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Fe()->mainMenu()->GetViewPresenter()->IsVisible());
}

}  // namespace
}  // namespace pellark::test
