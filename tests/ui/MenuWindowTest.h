#pragma once
// The Linux player's game in a real window at the main menu, with the desktop services a run of
// `pellark` installs for the platform it plays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestWorld.h"
#include "WindowTest.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "main/DesktopServices.h"
#include "platform/InGameWindow.h"
#include "ui/FE.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"

namespace pellark::test {

class MenuWindowTest : public WindowTest {
public:
    using WindowTest::ClickOn;
    using WindowTest::Frame;

    // Starts the game and waits for the main menu; false when there is no window here.
    bool StartAtMenu(int width, int height, const std::string& platformName, std::string& error) {
        options.width = width;
        options.height = height;
        options.platform = platformName;
        services = std::make_unique<DesktopServices>(options.platform);
        if (!Open(options, error)) return false;
        EXPECT_TRUE(FramesUntil([this] {
            return LoadManager::instance && !LoadManager::instance->isLoading &&
                   GameStateManager::GetGameState() == GAME_STATE::FE && Menu() && Menu()->IsVisible();
        }));
        Frame(5);
        return true;
    }
    void TearDown() override {
        WindowTest::TearDown();
        services.reset();
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    }

    void Escape() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = loop->window().id();
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&e);
            Frame();
        }
        Frame(2);
    }
    engine::GameObject* TopWindow() {
        auto open = platform::InGameWindow::OpenWindows();
        return open.empty() ? nullptr : open.back();
    }
    // A part of the top window by its path, such as "Box/Button1".
    engine::GameObject* Part(const char* path) {
        engine::GameObject* w = TopWindow();
        engine::Transform* t = w ? w->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    MainMenuViewPresenter* Menu() {
        engine::GameObject* fe = engine::GameObject::Find("FE");
        FE* f = fe ? fe->GetComponent<FE>() : nullptr;
        return f && f->mainMenu() ? f->mainMenu()->viewPresenter() : nullptr;
    }

    Options options;
    std::unique_ptr<DesktopServices> services;
};

}  // namespace pellark::test
