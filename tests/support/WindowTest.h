#pragma once
// The game in a real window, for tests that look at what is drawn: the desktop loop on a fresh data
// folder, stepped frame by frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "app/GameAssets.h"
#include "app/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"
#include "engine/window/Window.h"
#include "main/DesktopLoop.h"

namespace pellark::test {

inline GAME_STATE State() { return GameStateManager::GetGameState(); }
inline GameAssets* Host() { return engine::GameObject::FindComponent<GameAssets>("GameAssets"); }

class WindowTest : public ::testing::Test {
protected:
    // Opens the window on this test's data folder; false, with the reason, where there is none.
    bool Open(Options options, std::string& error) {
        options.dataDir = data.path().string();
        loop = std::make_unique<DesktopLoop>(options);
        if (loop->Start(error)) return true;
        loop.reset();
        return false;
    }
    void TearDown() override {
        if (loop) loop->Shutdown();
        loop.reset();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            loop->Frame(1.0f / 60);
            loop->Present();
        }
    }
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }

    // Window points (origin top left) of the middle of a widget, from its place on screen.
    bool MiddleOf(const engine::GameObject& widget, int& x, int& y) const {
        engine::Rect r;
        if (!engine::UISystem::ScreenRect(widget, r)) return false;
        SDL_Window* window = SDL_GetWindowFromID(loop->window().id());
        int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
        SDL_GetWindowSize(window, &windowW, &windowH);
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        float sx = drawW > 0 ? static_cast<float>(windowW) / static_cast<float>(drawW) : 1.0f;
        float sy = drawH > 0 ? static_cast<float>(windowH) / static_cast<float>(drawH) : 1.0f;
        x = static_cast<int>((r.x + r.width / 2) * sx);
        y = static_cast<int>((static_cast<float>(drawH) - (r.y + r.height / 2)) * sy);
        return true;
    }
    // The window's own mouse events, as a player's mouse makes them; a move while `held` drags.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = loop->window().id();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.windowID = loop->window().id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void ClickAt(int x, int y) {
        Mouse(SDL_MOUSEMOTION, x, y);
        Frame();
        held = true;
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        held = false;
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frame(2);
    }
    // A press and release of the left button on the middle of an object on screen.
    void ClickOn(const engine::GameObject& widget) {
        int x = 0, y = 0;
        ASSERT_TRUE(MiddleOf(widget, x, y)) << widget.name();
        ClickAt(x, y);
    }

    TempDir data;
    std::unique_ptr<DesktopLoop> loop;
    bool held = false;
};

}  // namespace pellark::test
