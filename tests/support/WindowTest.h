#pragma once
// The game in a real window, for tests that look at what is drawn: the desktop loop on a fresh data
// folder, stepped frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "app/GameAssets.h"
#include "app/GameStateManager.h"
#include "engine/core/GameObject.h"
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

    TempDir data;
    std::unique_ptr<DesktopLoop> loop;
};

}  // namespace pellark::test
