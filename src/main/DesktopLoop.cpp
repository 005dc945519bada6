#include "main/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/window/SdlInputSource.h"
#include "engine/window/Window.h"
#include "main/DataFolder.h"
#include "main/UiDemo.h"
#include "platform/InGameWindow.h"
#include "platform/InParallel.h"
#include "platform/MainLoop.h"

namespace pellark {
namespace {
constexpr const char* kTableScene = "Game";

// Starts SDL's video, on the only thread of the process. SDL opens X's input method for typed text
// then, and the method compiles the locale's whole compose table: half a megabyte of text in a UTF-8
// locale, a tenth of the time to the main menu. The game reads no typed text, so the method is given
// an empty table, and the environment is put back at once for whatever is started later.
bool StartVideo() {
    const char* set = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> before = set ? std::optional<std::string>(set) : std::nullopt;
    ::setenv("XCOMPOSEFILE", "/dev/null", 1);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (before) ::setenv("XCOMPOSEFILE", before->c_str(), 1);
    else ::unsetenv("XCOMPOSEFILE");
    return started;
}

// Decodes the pictures the first frame on screen draws. The start's second thread does it while the
// window still opens, so the first frame only hands them to the GPU.
void DecodeFirstPictures(engine::World& world) {
    engine::DrawList2D first;
    world.GetSystem<engine::UISystem>().DrawTo(first);
    std::set<std::string> drawn;
    for (const engine::DrawCommand2D& c : first.commands())
        if (c.kind == engine::DrawCommand2D::Kind::Quad && !c.texture.empty()) drawn.insert(c.texture);
    // Only what is loaded already: a missing picture has been reported once, when it was asked for.
    for (const auto& [path, texture] : engine::Resources::Cached<engine::Texture>())
        if (drawn.count(path)) texture->pixels();
}
}  // namespace

DesktopLoop::DesktopLoop(const Options& options) : options_(options) {}

DesktopLoop::~DesktopLoop() {
    Shutdown();
    if (session_) session_->world().GetSystem<engine::Renderer>().StopGpu();
    // The world goes before the window: its renderer's GPU objects live in the window's context.
    session_.reset();
    if (engine::Input::source() == input_.get()) engine::Input::SetSource(nullptr);
    engine::AudioDevice::Install(nullptr);
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Renderer& DesktopLoop::renderer() { return session_->world().GetSystem<engine::Renderer>(); }

bool DesktopLoop::Start(std::string& error) {
    engine::Window::Settings ws;
    ws.width = options_.width;
    ws.height = options_.height;
    HostPage::Prepare(ws);
    // Asked here, before the start's second thread runs: the account's home comes from a static buffer.
    if (std::optional<std::filesystem::path> cache = DataFolder::Cache())
        engine::GlProgram::SetCacheFolder(*cache / "programs");
    // Without a display the window says why below.
    videoStarted_ = StartVideo();
    // The game starts while the window opens. Opening it (the GL driver is loaded then) takes about as
    // long as the start, and the start needs no window: nothing of it is drawn before the main menu.
    bool booted = false;
    platform::InParallel(
        [this, &booted] {
            std::string audioError;
            if (auto audio = engine::OpenAlAudioDevice::Open(audioError)) engine::AudioDevice::Install(std::move(audio));
            else engine::Log::Warning("audio", audioError, "; playing without sound");
            session_ = std::make_unique<GameSession>(options_);
            booted = session_->ownsDataFolder() && session_->Boot();
            if (!booted) return;
            session_->RunFrame(GameSession::kFrameTime, kMaxFrameTime);
            DecodeFirstPictures(session_->world());
        },
        [this, &ws, &error] { window_ = engine::Window::Create(ws, error); });
    if (!window_) return false;
    if (!session_->ownsDataFolder()) {
        error = session_->dataFolderError();
        return false;
    }
    if (!booted) {
        error = std::string("the start-up scene \"") + GameSession::kStartupScene + "\" is missing";
        return false;
    }
    defaultScenePixels_ = renderer().sceneMaxPixels();
    if (options_.scenePixels >= 0) renderer().SetSceneMaxPixels(options_.scenePixels);
    if (!renderer().StartGpu(error)) {
        error = "the renderer cannot start: " + error;
        return false;
    }
    input_ = std::make_unique<engine::SdlInputSource>();
    engine::Input::Reset();
    engine::Input::SetSource(input_.get());
    SyncScreenSize();
    if (options_.uiDemo && !LoadUiDemo()) engine::Log::Warning("pellark", "the UI demo panel is missing");
    return true;
}

bool DesktopLoop::ShowFolderInUse(std::string& error) {
    if (!window_ || !dataFolderTaken()) return false;
    if (!renderer().StartGpu(error)) return false;
    input_ = std::make_unique<engine::SdlInputSource>();
    engine::Input::Reset();
    engine::Input::SetSource(input_.get());
    SyncScreenSize();
    // None of the game's scenes is loaded: the dialog shows over the backdrop the loading screen has.
    session_->world().scenes().CreateScene("FolderInUse");
    if (engine::GameObject* backdrop = engine::GameObject::Create("Backdrop")) {
        backdrop->AddComponent<engine::Canvas>();
        auto* rect = backdrop->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        auto* image = backdrop->AddComponent<engine::Image>();
        image->color = {0x1b / 255.0f, 0x2a / 255.0f, 0x6b / 255.0f, 1};
        image->SetSprite(engine::Sprite::Load("UI/Classic/Textures/backdrop"));
    }
    // The log has the folder's full path; the player is told in words which saved game it is.
    const std::string which = options_.dataDir.empty()
                                  ? "your saved game"
                                  : "the saved game in the folder \u201c" + session_->dataDir().filename().string() + "\u201d";
    platform::InGameWindow::Content w;
    w.name = "FolderInUseDialog";
    w.title = "Pellark is already running";
    w.body = "Another Pellark is open with " + which +
             ". Only one game at a time can keep it, so play in that one, or close it and start again.";
    w.buttons = {{"OK", [] { engine::Application::Quit(); }}};
    w.backButton = 0;
    if (platform::InGameWindow::Open(w)) return true;
    error = "the dialog cannot be opened";
    return false;
}

// The window size and the drawable size differ on high-density screens: a 640x960 window may have
// 1280x1920 pixels. Input is given both, while the game's screen size is in pixels. An empty
// drawable keeps the last size, and an unchanged one causes no call.
void DesktopLoop::SyncScreenSize() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_->WindowSize(ww, wh);
    window_->DrawableSize(dw, dh);
    input_->SetSurface(ww, wh, dw, dh);
    if (dw > 0 && dh > 0 && (dw != engine::Screen::width() || dh != engine::Screen::height()))
        engine::Screen::SetSize(dw, dh);
}

// The table is normally reached through the front end's Play button; --table goes there at once. The
// scene loader does it when it is there (once it has finished starting up), so the table is set up
// exactly as for a real game; without a loader the table scene is loaded on its own.
void DesktopLoop::LoadTableIfNothingShows() {
    if (tableRequested_ || !options_.table) return;
    auto& scenes = session_->world().scenes();
    if (scenes.IsLoaded(kTableScene)) {
        tableRequested_ = true;
        return;
    }
    if (LoadManager* loader = LoadManager::instance) {
        // Returns without setting tableRequested_, so the request is tried again on the next frame
        // until the loader is free.
        if (loader->isLoading) return;
        loader->LoadGame();
    } else {
        scenes.LoadSceneAdditiveAsync(kTableScene);
        GameStateManager::SetGameState(GAME_STATE::GAME);
    }
    tableRequested_ = true;
}

// Repeated calls with the same value are dropped, so the session is told only of real changes.
void DesktopLoop::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    session_->Pause(paused);
}

bool DesktopLoop::Frame(float frameTime) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input_->HandleEvent(e);
        if (e.type == SDL_QUIT) {
            closing_ = true;
        } else if (e.type == SDL_WINDOWEVENT && e.window.windowID == window_->id()) {
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            window_->ToggleFullscreen();
        }
    }
    SyncScreenSize();
    page_.BeforeFrame(*window_, *input_);
    // A page may want the table drawn with fewer pixels than the renderer would; never with more.
    if (options_.scenePixels < 0) {
        long pixels = page_.ScenePixels();
        if (pixels > 0 && defaultScenePixels_ > 0) pixels = std::min(pixels, defaultScenePixels_);
        if (pixels > 0) renderer().SetSceneMaxPixels(pixels);
    }
    session_->RunFrame(std::clamp(frameTime, 0.0f, kMaxFrameTime), kMaxFrameTime);
    // A replay's pause is run through at once: it only shows a table standing still.
    for (int i = 0; i < kMaxFramesAtOnce; ++i) {
        engine::FrameDriver* driver = session_->world().frameDriver();
        if (!driver || !driver->NothingToShow()) break;
        session_->StepFrame(GameSession::kFrameTime);
    }
    LoadTableIfNothingShows();
    engine::AudioDevice::Current().Update();
    return !closing_ && !engine::Application::quitRequested();
}

bool DesktopLoop::SaveScreenshot(const std::string& path) const {
    return session_->world().GetSystem<engine::Renderer>().SaveScreenshot(path);
}

void DesktopLoop::Present() {
    window_->Swap();
    page_.AfterFrame();
}

// Safe to call twice: RunWindowed calls it and the destructor does so again, but the session is
// paused at most once here.
void DesktopLoop::Shutdown() {
    if (shutDown_ || !session_) return;
    shutDown_ = true;
    // Minimised means already paused; otherwise this is the save point on the way out.
    if (!paused_) session_->Pause(true);
    paused_ = true;
}

int DesktopLoop::RunFrames(long frames, const std::string& screenshot, const std::function<bool()>& beforeFrame,
                           const std::function<void()>& afterLast) {
    // Owned by the frames themselves: in a browser nothing on this function's stack outlives the call.
    struct Pace {
        long frames;
        std::string screenshot;
        std::function<bool()> beforeFrame;
        std::function<void()> afterLast;
        Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        float frameTime = GameSession::kFrameTime;
        int status = 0;
        long frame = 0;
    };
    auto pace = std::make_shared<Pace>(Pace{frames, screenshot, beforeFrame, afterLast});
    return platform::RunMainLoop(
        [this, pace] {
            Pace& p = *pace;
            ++p.frame;
            bool finished = p.beforeFrame && p.beforeFrame();
            bool more = Frame(p.frameTime);
            bool lastFrame = finished || !more || (p.frames >= 0 && p.frame >= p.frames);
            if (lastFrame && !p.screenshot.empty() && !SaveScreenshot(p.screenshot)) {
                engine::Log::Error("pellark", "cannot save the screenshot ", p.screenshot);
                p.status = 1;
            }
            Present();
            if (lastFrame) return false;
            Uint64 now = SDL_GetPerformanceCounter();
            p.frameTime = static_cast<float>(static_cast<double>(now - p.last) / static_cast<double>(p.frequency));
            p.last = now;
            return true;
        },
        [pace] {
            if (pace->afterLast) pace->afterLast();
            return pace->status;
        });
}

int RunWindowed(const Options& options, std::shared_ptr<const DesktopServices> services) {
    // Owned by the frames too: in a browser they outlive this call, whose stack is unwound.
    auto owned = std::make_shared<DesktopLoop>(options);
    DesktopLoop& loop = *owned;
    std::string error;
    if (!loop.Start(error)) {
        if (loop.dataFolderTaken()) {
            if (HostPage::Refused()) return 1;
            std::string why;
            if (!loop.ShowFolderInUse(why)) {
                engine::Log::Error("pellark", "the window cannot say the data folder is taken: ", why);
                return 1;
            }
            loop.RunFrames(options.frames, options.screenshot);
            return 1;
        }
        engine::Log::Error("pellark", error, "; run with --headless to play without a window");
        return 3;
    }
    return loop.RunFrames(options.frames, options.screenshot, {},
                          [owned, services = std::move(services)] { owned->Shutdown(); });
}

}  // namespace pellark
