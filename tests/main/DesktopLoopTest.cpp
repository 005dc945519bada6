#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestWorld.h"
#include "app/LoadManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "engine/ui/Label.h"
#include "main/DesktopLoop.h"
#include "platform/DataFolderLock.h"
#include "platform/InGameWindow.h"

namespace pellark::test {
namespace {

// Writes down the application callbacks it gets.
class LifeProbe : public engine::Component {
public:
    std::vector<bool> pauses, focuses;
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    void OnApplicationFocus(bool f) override { focuses.push_back(f); }
};

void Push(Uint32 type, Uint8 windowEvent, Uint32 windowId) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    e.window.windowID = windowId;
    SDL_PushEvent(&e);
}

class DesktopLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.dataDir = data.path().string();
        loop = std::make_unique<DesktopLoop>(options);
        std::string error;
        ASSERT_TRUE(loop->Start(error)) << error;
        auto* scene = loop->session().world().scenes().CreateScene("Probe");
        auto* o = engine::GameObject::Create("Probe", scene);
        probe = o->AddComponent<LifeProbe>();
        loop->session().world().Awake(*o);
    }
    void TearDown() override { loop.reset(); }
    bool Frame() {
        bool more = loop->Frame(1.0f / 60);
        loop->Present();
        return more;
    }

    TempDir data;
    Options options;
    std::unique_ptr<DesktopLoop> loop;
    LifeProbe* probe = nullptr;
};

TEST_F(DesktopLoopTest, ClosingTheWindowRunsThePauseCallbacksOnce) {
    EXPECT_TRUE(Frame());
    Push(SDL_QUIT, 0, 0);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(probe->pauses.empty());
    loop->Shutdown();
    loop->Shutdown();
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    EXPECT_EQ(probe->focuses, std::vector<bool>{false});
}

TEST_F(DesktopLoopTest, MinimisingPausesAndRestoringResumes) {
    unsigned id = loop->window().id();
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, id);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, id);
    Frame();
    EXPECT_EQ(probe->pauses.size(), 1u);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, id);
    Frame();
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(probe->focuses, (std::vector<bool>{false, true}));
    loop->Shutdown();
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true}));
}

TEST_F(DesktopLoopTest, AMousePressInTheWindowBeginsATouchAtTheFlippedPosition) {
    // The X server reports the real pointer too; put it where the press will be.
    SDL_WarpMouseInWindow(loop->window().handle(), 100, 900);
    for (int i = 0; i < 5; ++i) Frame();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 900;
    e.button.windowID = loop->window().id();
    SDL_PushEvent(&e);
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vec2(100, static_cast<float>(engine::Screen::height() - 900)));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
}

TEST_F(DesktopLoopTest, TheScreenSizeFollowsTheWindow) {
    Frame();
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 960);
    SDL_SetWindowSize(loop->window().handle(), 480, 800);
    for (int i = 0; i < 60 && engine::Screen::width() != 480; ++i) Frame();
    int w = 0, h = 0;
    loop->window().DrawableSize(w, h);
    EXPECT_EQ(engine::Screen::width(), w);
    EXPECT_EQ(engine::Screen::height(), h);
    EXPECT_EQ(w, 480);
    int pw = 0, ph = 0;
    EXPECT_FALSE(loop->renderer().ReadPixels(pw, ph).empty());
    EXPECT_EQ(pw, 480);
    EXPECT_EQ(ph, 800);
}

TEST_F(DesktopLoopTest, FrameTimesAreClampedSoAStallDoesNotJump) {
    // Past the start, whose frames run several to one of the loop while nothing of them shows.
    for (int i = 0; i < 60 && (i == 0 || LoadManager::instance->isLoading); ++i) Frame();
    ASSERT_FALSE(LoadManager::instance->isLoading);
    float before = engine::Time::unscaledTime();
    loop->Frame(3.0f);
    loop->Present();
    EXPECT_NEAR(engine::Time::unscaledTime() - before, DesktopLoop::kMaxFrameTime, 1e-5f);
}

// The window opens with an empty compose table for X's input method; whatever the game starts later
// (the browser for a link) gets the environment the game was given.
TEST(DesktopLoopStart, TheEnvironmentIsAsItWasGivenOnceTheWindowIsOpen) {
    const char* given = std::getenv("XCOMPOSEFILE");
    const std::string kept = given ? given : "";
    for (const char* value : {static_cast<const char*>(nullptr), "/home/p/.XCompose"}) {
        SCOPED_TRACE(value ? value : "unset");
        if (value) ::setenv("XCOMPOSEFILE", value, 1);
        else ::unsetenv("XCOMPOSEFILE");
        TempDir data;
        Options options;
        options.dataDir = data.path().string();
        DesktopLoop loop(options);
        std::string error;
        ASSERT_TRUE(loop.Start(error)) << error;
        const char* now = std::getenv("XCOMPOSEFILE");
        if (value) EXPECT_STREQ(now, value);
        else EXPECT_EQ(now, nullptr) << now;
    }
    if (given) ::setenv("XCOMPOSEFILE", kept.c_str(), 1);
    else ::unsetenv("XCOMPOSEFILE");
}

// A second game on a folder another game holds says so in the game's own drawn dialog, in words a
// player reads (the folder by its name; the full path is for the log), over a backdrop that is not
// see-through; its button ends the game.
TEST(FolderInUseTest, ASecondGameSaysSoInItsOwnDialogAndItsButtonEndsIt) {
    TempDir data;
    platform::DataFolderLock first;
    ASSERT_TRUE(first.Acquire(data.path())) << first.error();
    Options options;
    options.width = 540;
    options.height = 1200;
    options.dataDir = data.path().string();
    DesktopLoop loop(options);
    std::string error;
    const bool started = loop.Start(error);
    if (!started && !loop.dataFolderTaken()) GTEST_SKIP() << "no window here: " << error;
    ASSERT_FALSE(started);
    EXPECT_NE(error.find(data.path().string()), std::string::npos) << "the log names the folder in full";

    ASSERT_TRUE(loop.ShowFolderInUse(error)) << error;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(loop.Frame(1.0f / 60));
        loop.Present();
    }
    std::vector<engine::GameObject*> windows = platform::InGameWindow::OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    std::string words;
    for (engine::Label* l : windows[0]->GetComponentsInChildren<engine::Label>(true)) words += l->text + " ";
    EXPECT_NE(words.find("Pellark is already running"), std::string::npos) << words;
    // A name too long for a line is broken over two.
    std::string joined = words;
    std::erase(joined, ' ');
    EXPECT_NE(joined.find("\u201c" + data.path().filename().string() + "\u201d"), std::string::npos) << words;
    EXPECT_EQ(words.find(data.path().parent_path().string()), std::string::npos) << "no full path: " << words;
    EXPECT_EQ(words.find("in use by"), std::string::npos) << words;

    // The panel is drawn, and drawn over something: neither the window's middle nor its edge is the
    // black of an empty frame.
    loop.Frame(1.0f / 60);
    int w = 0, h = 0;
    std::vector<uint8_t> px = loop.renderer().ReadPixels(w, h);
    loop.Present();
    ASSERT_EQ(w, 540);
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 4]; };
    for (const uint8_t* p : {at(w / 2, h / 2 - 100), at(4, 4)}) EXPECT_GT(p[0] + p[1] + p[2], 15);

    EXPECT_TRUE(platform::InGameWindow::Press("OK"));
    EXPECT_FALSE(loop.Frame(1.0f / 60)) << "the button ends the game";
    loop.Present();
    engine::Application::ResetQuit();
}

}  // namespace
}  // namespace pellark::test
