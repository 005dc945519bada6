#include "main/HostPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <cmath>
#include <string>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "engine/window/SdlInputSource.h"
#include "persist/SaveLoadManager.h"
#include "play/BallManager.h"
#include "play/MainGame.h"
#include "ui/PausedController.h"
#include "ui/PausedViewPresenter.h"
#include "view/ToggleViewPresenter.h"

// The browser's form. The page's side lives in web/pre.js (Module.pellarkPage); this side asks it
// for the canvas's size, the safe area, the tilt and back presses once a frame, and tells it what the
// game announced as DOM events on window: pellark-frame, pellark-interactive, pellark-state,
// pellark-score, pellark-saved (once the save is in the browser's storage) and pellark-refused.
namespace pellark {
namespace {

EM_JS(void, Dispatch, (const char* name, const char* detailJson), {
    var page = Module.pellarkPage;
    var detail = JSON.parse(UTF8ToString(detailJson));
    if (page) page.dispatch(UTF8ToString(name), detail);
});

EM_JS(double, MsSinceNavigation, (), { return performance.now(); });

// The canvas's buffer for its CSS size at the capped pixel ratio, and that CSS size.
EM_JS(void, CanvasTarget, (int* w, int* h, int* cssW, int* cssH), {
    var c = Module.canvas;
    var r = c.getBoundingClientRect();
    var ratio = Module.pellarkPage ? Module.pellarkPage.pixelRatio() : 1;
    HEAP32[w >> 2] = Math.max(1, Math.round(r.width * ratio));
    HEAP32[h >> 2] = Math.max(1, Math.round(r.height * ratio));
    HEAP32[cssW >> 2] = Math.max(1, Math.round(r.width));
    HEAP32[cssH >> 2] = Math.max(1, Math.round(r.height));
});

EM_JS(void, SafeRect, (int w, int h, float* out), {
    var s = Module.pellarkPage ? Module.pellarkPage.safeRect(w, h) : [0, 0, w, h];
    for (var i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = s[i];
});

EM_JS(int, Tilt, (float* out), {
    var t = Module.pellarkPage && Module.pellarkPage.tilt;
    if (!t) return 0;
    for (var i = 0; i < 3; i++) HEAPF32[(out >> 2) + i] = t[i];
    return 1;
});

EM_JS(void, WantTilt, (int on), { if (Module.pellarkPage) Module.pellarkPage.wantTilt(on); });

EM_JS(void, TiltSwitchedOn, (), { if (Module.pellarkPage) Module.pellarkPage.tiltSwitchedOn(); });

EM_JS(int, TakeBackPresses, (), {
    var page = Module.pellarkPage;
    if (!page) return 0;
    var n = page.backPresses;
    page.backPresses = 0;
    return n;
});

EM_JS(void, SyncThenDispatch, (const char* name, const char* detailJson), {
    var page = Module.pellarkPage;
    if (!page) return;
    var eventName = UTF8ToString(name);
    var detail = JSON.parse(UTF8ToString(detailJson));
    page.sync(function (ok) { if (ok) page.dispatch(eventName, detail); });
});

EM_JS(void, ShowMessage, (const char* text), {
    var message = UTF8ToString(text);
    var el = document.getElementById('pellark-message');
    if (el) {
        el.textContent = message;
        el.hidden = false;
    }
    var loading = document.getElementById('pellark-loading');
    if (loading) loading.hidden = true;
    if (Module.pellarkPage) Module.pellarkPage.dispatch('pellark-refused', { message: message });
});

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

void PressBack() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    }
}

// A finger lifted on the pause screen's tilt switch while tilt is off switches it on in the next
// frame. The browser may ask the player for the device's orientation only inside the tap itself
// (iOS), and the page's touch handlers call SDL, which calls this, within it: the page asks now.
int WatchTiltTap(void*, SDL_Event* e) {
    if (e->type != SDL_FINGERUP || MainGame::IsTiltEnabled() || GameStateManager::GetGameState() != GAME_STATE::PAUSE ||
        !engine::World::HasCurrent())
        return 1;
    PausedController* pause = PausedController::instance();
    PausedViewPresenter* view = pause ? pause->GetPausedViewPresenter() : nullptr;
    if (!view || !view->TiltToggle) return 1;
    auto* toggle = view->TiltToggle->gameObject().GetComponent<engine::Toggle>();
    auto* ui = engine::World::Current().FindSystem<engine::UISystem>();
    if (!toggle || !ui) return 1;
    const engine::Vec2 at{e->tfinger.x * static_cast<float>(engine::Screen::width()),
                          (1.0f - e->tfinger.y) * static_cast<float>(engine::Screen::height())};
    if (ui->PressTargetAt(at) == toggle) TiltSwitchedOn();
    return 1;
}

}  // namespace

struct HostPage::State {
    bool drawn = false, interactive = false;
    GAME_STATE state = GAME_STATE::LOAD;
    bool stateTold = false;
    bool tilt = false, tiltTold = false;
    bool saved = false;
    int w = 0, h = 0;
    long cssPixels = 0;
    void OnSaved(const void*, const engine::EventArgs&) { saved = true; }
    void OnScore(const void*, const engine::EventArgs&) {
        Dispatch("pellark-score", ("{\"score\":" + std::to_string(ScoreManager::GetScore()) + "}").c_str());
    }
};

HostPage::HostPage() : state_(new State) {
    SaveLoadManager::Saved.Subscribe(state_, &State::OnSaved);
    BallManager::RegisteredScore.Subscribe(state_, &State::OnScore);
    SDL_AddEventWatch(&WatchTiltTap, nullptr);
}

HostPage::~HostPage() {
    SDL_DelEventWatch(&WatchTiltTap, nullptr);
    BallManager::RegisteredScore.Unsubscribe(state_, &State::OnScore);
    SaveLoadManager::Saved.Unsubscribe(state_, &State::OnSaved);
    delete state_;
}

void HostPage::Prepare(engine::Window::Settings& settings) {
    // The canvas's buffer is sized here, frame by frame, at a capped pixel ratio; SDL's own high-DPI
    // and resize handling would size it again, uncapped.
    settings.highDpi = false;
    settings.resizable = false;
    // Made at the canvas's size already, or the first frame, the loading screen, is drawn at the
    // desktop window's size into the corner of a canvas that has grown under it.
    int w = 0, h = 0, cssW = 0, cssH = 0;
    CanvasTarget(&w, &h, &cssW, &cssH);
    if (w > 1 && h > 1) {
        settings.width = w;
        settings.height = h;
    }
}

void HostPage::BeforeFrame(engine::Window& window, engine::SdlInputSource& input) {
    State& s = *state_;
    int w = 0, h = 0, cssW = 0, cssH = 0;
    CanvasTarget(&w, &h, &cssW, &cssH);
    s.cssPixels = static_cast<long>(cssW) * cssH;
    if (w != s.w || h != s.h) {
        s.w = w;
        s.h = h;
        SDL_SetWindowSize(window.handle(), w, h);
    }
    // The safe area of the screen the frame draws on (the page's is top-left based, the engine's
    // bottom-left); a size the window has not taken yet waits for the next frame.
    if (engine::Screen::width() == w && engine::Screen::height() == h) {
        float safe[4];
        SafeRect(w, h, safe);
        engine::Screen::SetSafeArea(safe[0], static_cast<float>(h) - safe[1] - safe[3], safe[2], safe[3]);
    }
    float tilt[3];
    if (Tilt(tilt)) input.SetAcceleration({tilt[0], tilt[1], tilt[2]});
    for (int n = TakeBackPresses(); n > 0; --n) PressBack();
    if (MainGame::IsTiltEnabled() != s.tilt || !s.tiltTold) {
        s.tilt = MainGame::IsTiltEnabled();
        s.tiltTold = true;
        WantTilt(s.tilt);
    }
}

void HostPage::AfterFrame() {
    State& s = *state_;
    // Told once each; the time is read only then, not every frame.
    auto tellTime = [](const char* event) {
        Dispatch(event, ("{\"ms\":" + std::to_string(std::lround(MsSinceNavigation())) + "}").c_str());
    };
    if (!s.drawn) {
        s.drawn = true;
        tellTime("pellark-frame");
    }
    const GAME_STATE now = GameStateManager::GetGameState();
    if (!s.interactive && now == GAME_STATE::FE && LoadManager::instance && !LoadManager::instance->isLoading) {
        s.interactive = true;
        tellTime("pellark-interactive");
    }
    if (now != s.state || !s.stateTold) {
        s.state = now;
        s.stateTold = true;
        Dispatch("pellark-state", ("{\"state\":" + Quoted(GameStateName(now)) + "}").c_str());
    }
    if (s.saved) {
        // Synced once the frame's writes are all done, so the save and what came with it go together.
        s.saved = false;
        std::string detail = "{\"score\":" + std::to_string(ScoreManager::GetScore());
        if (SaveLoadManager* save = SaveLoadManager::instance()) {
            const auto& stats = save->gameData.stats;
            detail += ",\"gamesPlayed\":" + std::to_string(stats.gamesplayed) +
                      ",\"highScore\":" + std::to_string(stats.highscore) + ",\"tickets\":" + std::to_string(stats.tickets);
        }
        detail += "}";
        SyncThenDispatch("pellark-saved", detail.c_str());
    }
}

// One scene pixel per CSS pixel: the page's pixel is made to be about the finest detail the eye
// tells apart where the screen is held, so more of them is fill rate a phone spends for nothing, while
// the buttons and texts are drawn at the canvas's own pixels over it.
long HostPage::ScenePixels() const { return state_->cssPixels; }

bool HostPage::Refused() {
    // The log has the technical reason; the player is told in the words the desktop's dialog uses.
    ShowMessage("Pellark is already running\n\n"
                "Another tab or window on this device has Pellark open with your saved game. Only one game "
                "at a time can keep it, so play in that one, or close it and reload this page.");
    return true;
}

}  // namespace pellark
