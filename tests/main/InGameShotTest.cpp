#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "WindowTest.h"
#include "app/GameAssets.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISystem.h"
#include "main/DesktopLoop.h"
#include "play/BallManager.h"
#include "prizes/GPController.h"
#include "prizes/GPViewPresenter.h"
#include "ui/GameOverController.h"
#include "ui/GameOverViewPresenter.h"
#include "view/NumberFormat.h"

using namespace pellark;

namespace {

constexpr int kWidth = 640, kHeight = 960;
// Long frames: ten physics steps each, so a whole game needs few pictures.
constexpr float kFrameTime = 0.05f;

using pellark::test::Host;
using pellark::test::State;

BallManager* Rack() {
    engine::GameObject* o = engine::GameObject::Find("BallManager");
    return o ? o->GetComponent<BallManager>() : nullptr;
}

// A widget's rectangle in window pixels, top left at (0, 0).
engine::Rect WindowRect(const engine::Component& widget) {
    engine::Rect r;
    EXPECT_TRUE(engine::UISystem::ScreenRect(widget.gameObject(), r)) << widget.gameObject().name();
    return {r.x, kHeight - r.y - r.height, r.width, r.height};
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// How many pixels of a rectangle of the picture are close to a colour.
int CountNear(const engine::Texture& t, const engine::Rect& r, int red, int green, int blue) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
            const auto* p = &t.pixels()[i];
            if (std::abs(p[0] - red) < 40 && std::abs(p[1] - green) < 40 && std::abs(p[2] - blue) < 40) ++n;
        }
    return n;
}

class InGameShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Options o;
        o.dataDir = data.path().string();
        o.width = kWidth;
        o.height = kHeight;
        loop = std::make_unique<DesktopLoop>(o);
        std::string error;
        if (!loop->Start(error)) {
            loop.reset();
            GTEST_SKIP() << "no window here: " << error;
        }
    }
    void TearDown() override {
        if (loop) loop->Shutdown();
        loop.reset();
    }

    void Frame() {
        ASSERT_TRUE(loop->Frame(kFrameTime));
        loop->Present();
    }
    template <typename Pred>
    bool RunUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    // A press and a release on the widget's centre, through the window's own mouse events.
    void ClickOn(const engine::Component& widget) {
        engine::Rect r = WindowRect(widget);
        int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    }
    // Throws a ball with one of the desktop test throws every three seconds of game time while the
    // rack has one, until the game is over.
    bool PlayToTheEnd() {
        const SDL_Keycode throws[] = {SDLK_w, SDLK_q, SDLK_e};
        int thrown = 0;
        for (int frame = 0; frame < 8000; ++frame) {
            GAME_STATE s = State();
            if (s == GAME_STATE::GAME_OVER || s == GAME_STATE::GAME_OVER_REWARD) return true;
            BallManager* rack = Rack();
            if (rack && s == GAME_STATE::GAME && rack->GetNumBallsLeft() > 0 && frame % 60 == 0) {
                SDL_Keycode key = throws[thrown++ % 3];
                PushKey(key, true);
                Frame();
                PushKey(key, false);
            }
            Frame();
        }
        return false;
    }

    test::TempDir data;
    std::unique_ptr<DesktopLoop> loop;
};

TEST_F(InGameShotTest, AutoplayedGameEndsOnTheGameOverScreenAndRestarts) {
    ASSERT_TRUE(RunUntil([] { return State() == GAME_STATE::FE; }, 400));
    LoadManager::instance->LoadGame();
    ASSERT_TRUE(RunUntil([] { return State() == GAME_STATE::GAME && !LoadManager::instance->isLoading; }, 400));
    BallManager* firstRack = Rack();
    ASSERT_NE(firstRack, nullptr);

    ASSERT_TRUE(PlayToTheEnd()) << "the game did not end";
    // The very first game is a milestone: its reward screen hands over to the game-over screen.
    // Its button takes the tap once the screen has come in, which on a loaded machine takes more frames.
    ASSERT_TRUE(RunUntil([this] {
        if (State() != GAME_STATE::GAME_OVER_REWARD) return true;
        ClickOn(*GPController::instance->GetGPViewPresenter()->ResumeButton);
        return false;
    }, 400));
    ASSERT_EQ(State(), GAME_STATE::GAME_OVER);
    GameOverViewPresenter* g = GameOverController::instance()->GetGameOverViewPresenter();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Host()->GetCurrentView(), g);
    // The numbers count up to their final values first (real time, about a second).
    ASSERT_TRUE(RunUntil([] { return !GameOverController::instance()->IsCountingUp(); }, 200));

    std::filesystem::path shot = data.path() / "gameover.png";
    ASSERT_TRUE(loop->Frame(kFrameTime));
    ASSERT_TRUE(loop->SaveScreenshot(shot.string()));
    loop->Present();
    // PELLARK_KEEP_SHOT=FILE keeps the picture for a look at the layout.
    if (const char* keep = std::getenv("PELLARK_KEEP_SHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
    auto picture = engine::Texture::LoadFromFile(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), kWidth);
    // The score, the game's tickets and the total are drawn in gold on their dark boxes.
    for (const engine::Component* box : {static_cast<engine::Component*>(g->ScoreDataText),
                                         static_cast<engine::Component*>(g->TicketsDataText),
                                         static_cast<engine::Component*>(g->TotalTicketsDataText),
                                         static_cast<engine::Component*>(g->MultiplierDataText)})
        EXPECT_GT(CountNear(*picture, WindowRect(*box), 0xff, 0xd5, 0x4a), 20) << box->gameObject().name();
    EXPECT_GT(CountNear(*picture, WindowRect(*g->ScoreBoxImage), 0x0b, 0x10, 0x20), 200);
    EXPECT_EQ(g->ScoreDataText->GetText(), FormatN0(ScoreManager::GetScore()));

    ClickOn(*g->RestartButton);
    // Generous: the table loads while a busy machine (the sanitizer suite in parallel) may starve it.
    ASSERT_TRUE(RunUntil([] { return State() == GAME_STATE::GAME && !LoadManager::instance->isLoading; }, 2000))
        << "the click on Restart did not start the next game";
    EXPECT_NE(Rack(), nullptr);
    EXPECT_EQ(ScoreManager::GetScore(), 0);
    EXPECT_FALSE(g->IsVisible());
}

}  // namespace
