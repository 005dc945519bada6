#include "main/Autoplay.h"

#include "play/LaneHint.h"
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <cstdio>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "main/AutoplayJobs.h"
#include "main/DesktopLoop.h"
#include "main/GameSession.h"
#include "main/ScratchDir.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/Hole.h"
#include "play/LaneHint.h"
#include "play/MainGame.h"
#include "play/TestKeyThrows.h"
#include "play/ThrowGesture.h"
#include "prizes/GPController.h"
#include "ui/GameOverController.h"

namespace pellark {

namespace {
constexpr engine::KeyCode kThrowKeys[] = {engine::KeyCode::W,      engine::KeyCode::Q,      engine::KeyCode::E,
                                          engine::KeyCode::S,      engine::KeyCode::X,      engine::KeyCode::Alpha1,
                                          engine::KeyCode::Alpha2, engine::KeyCode::Alpha3};
constexpr int kStartupFrames = 600;
// Long enough for a game whose every ball flies in slow motion; a game that takes longer has hung.
constexpr float kGameRealSecondsLimit = 600.0f;



// On the phones the test keys do nothing, so the throw a key would make is swiped on the touch screen
// instead, as a finger would: touching down where the gesture readies that start, and lifting after a
// flick whose sideways travel and strength the gesture turns back into that throw (the aim assist may
// nudge it, as it nudges a player's). Both the start and the sideways travel are linear in the screen
// position; the strength grows with the flick's length, which is searched for. Empty when no flick of
// this screen reaches the strength.
std::deque<engine::Touch> SwipeFor(const MainGame& game, const SwipeThrow& want) {
    const ThrowGesture gesture = game.Gesture();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const float y = h * 0.1f;
    const float left = gesture.Aim({0, y}), right = gesture.Aim({w, y});
    if (left == right) return {};
    const engine::Vec2 begin{(want.start - left) / (right - left) * w, y};
    auto make = [&](engine::Vec2 travel, int frames) {
        float seconds = static_cast<float>(frames) * GameSession::kFrameTime * engine::Time::timeScale();
        return gesture.Throw(gesture.Measure({begin, begin + travel, seconds}), want.start);
    };
    const std::optional<SwipeThrow> probe = make({w * 0.1f, h * 0.3f}, 6);
    if (!probe || probe->sideways == 0) return {};
    const float dx = want.sideways / probe->sideways * w * 0.1f;
    // The quickest flicks are the strongest: the slowest that still reaches the strength is taken.
    for (int frames = 12; frames >= 1; --frames) {
        const float top = h * 0.85f;
        std::optional<SwipeThrow> full = make({dx, top}, frames);
        if (!full || full->strength < want.strength) continue;
        float lo = 0, hi = top;
        for (int i = 0; i < 40; ++i) {
            float mid = (lo + hi) / 2;
            std::optional<SwipeThrow> t = make({dx, mid}, frames);
            (t && t->strength >= want.strength ? hi : lo) = mid;
        }
        const engine::Vec2 end = begin + engine::Vec2{dx, hi};
        std::deque<engine::Touch> touches;
        engine::Vec2 last = begin;
        for (int i = 0; i <= frames; ++i) {
            engine::Vec2 at = begin + (end - begin) * (static_cast<float>(i) / static_cast<float>(frames));
            auto phase = i == 0 ? engine::TouchPhase::Began : i == frames ? engine::TouchPhase::Ended : engine::TouchPhase::Moved;
            touches.push_back({0, phase, at, at - last});
            last = at;
        }
        return touches;
    }
    return {};
}

// What the finished game scene tells about its game.
void ReadEnd(BallManager& rack, GameResult& result) {
    result.score = ScoreManager::GetScore();
    result.tickets = ScoreManager::GetFinalGameTickets();
    result.extraBalls = rack.totalBalls - rack.numBalls;
    engine::GameObject* bonusObj = engine::GameObject::Find("BonusManager");
    if (const BonusManager* bonus = bonusObj ? bonusObj->GetComponent<BonusManager>() : nullptr) {
        result.bonuses = bonus->GetBonusCount();
        // The fire never goes back within a game, so the end state tells what the game reached.
        result.onFire = bonus->IsOnFire() || bonus->IsBurningUp();
        result.burningUp = bonus->IsBurningUp();
        result.perfectBonus = bonus->GetBonusCount() >= rack.totalBalls;
        result.perfect50 = bonus->GetPerfect50Count() >= rack.totalBalls;
        result.perfect100 = bonus->GetPerfect100Count() >= rack.totalBalls;
    }
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// A finger on the phones' paths, as the window's mouse makes it (the mouse is finger 0 there): the
// touch's place in pixels from the bottom left becomes a place in the window's points.
void PushFinger(DesktopLoop& loop, const engine::Touch& t) {
    SDL_Window* window = loop.window().handle();
    int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    const float sx = drawW > 0 ? static_cast<float>(windowW) / static_cast<float>(drawW) : 1.0f;
    const float sy = drawH > 0 ? static_cast<float>(windowH) / static_cast<float>(drawH) : 1.0f;
    const int x = static_cast<int>(t.position.x * sx), y = static_cast<int>((static_cast<float>(drawH) - t.position.y) * sy);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = loop.window().id();
    motion.motion.x = x;
    motion.motion.y = y;
    motion.motion.state = t.phase == engine::TouchPhase::Began ? 0 : SDL_BUTTON_LMASK;
    SDL_PushEvent(&motion);
    if (t.phase != engine::TouchPhase::Began && t.phase != engine::TouchPhase::Ended) return;
    SDL_Event button{};
    button.type = t.phase == engine::TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = loop.window().id();
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = t.phase == engine::TouchPhase::Began ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = x;
    button.button.y = y;
    SDL_PushEvent(&button);
}

// The desktop test keys as SDL sends them.
constexpr SDL_Keycode kThrowSdlKeys[] = {SDLK_w, SDLK_q, SDLK_e, SDLK_s, SDLK_x, SDLK_1, SDLK_2, SDLK_3};

// The same play in a window at the speed of the clock, through the front end, the HUD, the game-over
// screen and its restart, as a player would see it.
int RunWindowedAutoplay(const Options& options, std::shared_ptr<const DesktopServices> services) {
    enum class Phase { Menu, Playing, GameOver };
    // Everything the frames use is theirs: in a browser this function's stack is unwound once they start.
    struct Play {
        Play(const Options& options, std::shared_ptr<const DesktopServices> services)
            : services(std::move(services)), o(options), keys(options.seed) {
            o.table = false;
            if (o.dataDir.empty()) o.dataDir = scratch.path().string();
            loop = std::make_unique<DesktopLoop>(o);
        }
        std::shared_ptr<const DesktopServices> services;
        ScratchDir scratch;
        Options o;
        std::unique_ptr<DesktopLoop> loop;
        bool over = false;
        Phase phase = Phase::Menu;
        int played = 0;
        SDL_Keycode held = 0;
        std::deque<engine::Touch> flick;
        double idleSince = 0, overAt = 0;
        // The player's choice of key is not the game's to draw: the game's stream stays the game's alone.
        engine::RandomStream keys;
    };
    auto play = std::make_shared<Play>(options, std::move(services));
    std::string error;
    if (!play->loop->Start(error)) {
        engine::Log::Error("pellark", error, "; run with --headless to play without a window");
        return 3;
    }
    // A pause between throws and on the game-over screen, so each can be followed.
    constexpr double kThrowPause = 0.6, kGameOverPause = 3.0;
    Play* const p = play.get();
    BallManager::GameOver.Subscribe(p, 1, [p](const void*, const engine::EventArgs&) { p->over = true; });
    const Options& o = p->o;
    return p->loop->RunFrames(o.frames, o.screenshot, [play] {
        DesktopLoop& loop = *play->loop;
        const Options& o = play->o;
        bool& over = play->over;
        Phase& phase = play->phase;
        int& played = play->played;
        SDL_Keycode& held = play->held;
        std::deque<engine::Touch>& flick = play->flick;
        double& idleSince = play->idleSince;
        double& overAt = play->overAt;
        engine::RandomStream& keys = play->keys;
        double now = engine::Time::realtimeSinceStartupAsDouble();
        if (held) {
            PushKey(held, false);
            held = 0;
        }
        if (!flick.empty()) {
            PushFinger(loop, flick.front());
            flick.pop_front();
            idleSince = now;
            return false;
        }
        if (phase == Phase::Menu && LoadManager::instance && !LoadManager::instance->isLoading &&
            GameStateManager::GetGameState() == GAME_STATE::FE) {
            LoadManager::instance->LoadGame();
            phase = Phase::Playing;
            idleSince = now;
        } else if (phase == Phase::Playing && over) {
            over = false;
            GameResult r;
            if (BallManager* rack = engine::GameObject::FindComponent<BallManager>("BallManager")) ReadEnd(*rack, r);
            PrintGame(++played, r);
            phase = Phase::GameOver;
            overAt = now;
        } else if (phase == Phase::Playing && GameStateManager::GetGameState() == GAME_STATE::GAME) {
            BallManager* rack = engine::GameObject::FindComponent<BallManager>("BallManager");
            bool rolling =
                rack && std::any_of(rack->balls.begin(), rack->balls.end(), [](const Ball* b) { return b->IsActive(); });
            if (rolling || !rack || rack->GetNumBallsLeft() == 0) {
                idleSince = now;
            } else if (now - idleSince > kThrowPause) {
                const int k = keys.Range(0, static_cast<int>(std::size(kThrowSdlKeys)));
                const MainGame* game = engine::GameObject::FindComponent<MainGame>("Game");
                if (!engine::Application::IsMobile()) {
                    held = kThrowSdlKeys[k];
                    PushKey(held, true);
                } else if (std::optional<SwipeThrow> t = TestKeyThrows::ThrowOf(kThrowKeys[k], keys); t && game) {
                    flick = SwipeFor(*game, *t);
                }
                idleSince = now;
            }
        } else if (phase == Phase::GameOver && now - overAt > kGameOverPause) {
            // A milestone game shows its reward first; its button goes on to the game-over screen.
            if (GameStateManager::GetGameState() == GAME_STATE::GAME_OVER_REWARD && GPController::instance) {
                GPController::instance->GameOver(nullptr, engine::EventArgs{});
                overAt = now;
            } else if (played >= o.autoplayGames) {
                return true;
            } else if (GameOverController* g = GameOverController::instance()) {
                g->ReloadGame(nullptr, engine::EventArgs{});
                phase = Phase::Playing;
                idleSince = now;
            }
        }
        return false;
    }, [play] {
        BallManager::GameOver.Unsubscribe(play.get(), 1);
        play->loop->Shutdown();
    });
}
}  // namespace

void PrintGame(int g, const GameResult& r) {
    std::printf("game %d: score %d, tickets %d, extra balls %d, bonuses %d%s%s\n", g, r.score, r.tickets, r.extraBalls,
                r.bonuses, r.burningUp ? ", burning up" : r.onFire ? ", on fire" : "",
                r.perfectBonus || r.perfect50 || r.perfect100 ? ", perfect" : "");
    std::fflush(stdout);
}

uint64_t GameSeed(unsigned long seed, int game) {
    // splitmix64 of the pair, so neighbouring games get unrelated streams.
    uint64_t z = (static_cast<uint64_t>(seed) << 32) ^ static_cast<uint64_t>(game);
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {
std::vector<Landing> ScoringHoles() {
    std::vector<Landing> out;
    engine::World::Current().ForEachObject([&](engine::GameObject& o) {
        if (const Hole* hole = o.GetComponent<Hole>(); hole && hole->points > 0) {
            engine::Vec3 h = o.transform().position();
            out.push_back({h.x, h.z, hole->points});
        }
    });
    return out;
}

}  // namespace

void Autoplayer::StepFrame() { session_.StepFrame(GameSession::kFrameTime); }

bool Autoplayer::Start() {
    auto& scenes = session_.world().scenes();
    for (int i = 0; i < kStartupFrames; ++i) {
        StepFrame();
        bool loading = LoadManager::instance && LoadManager::instance->isLoading;
        if (!loading && GameStateManager::GetGameState() != GAME_STATE::LOAD) break;
    }
    if (scenes.IsLoaded("FE")) {
        scenes.UnloadSceneAsync("FE");
        StepFrame();
    }
    return !scenes.IsLoaded("FE");
}

GameResult Autoplayer::PlayGame() {
    GameResult result;
    auto& scenes = session_.world().scenes();
    // The keys come from a stream of their own, so a replay without them draws what this game drew.
    keys_.Seed(engine::Random::Bits());
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(0.01f);
    scenes.LoadSceneAdditiveAsync("Game");
    StepFrame();
    GameStateManager::SetGameState(GAME_STATE::GAME);
    engine::GameObject* rackObj = engine::GameObject::Find("BallManager");
    BallManager* rack = rackObj ? rackObj->GetComponent<BallManager>() : nullptr;
    if (!rack || rack->balls.empty()) return result;
    holes_ = ScoringHoles();

    bool over = false;
    BallManager::GameOver.Subscribe(this, 1, [&over](const void*, const engine::EventArgs&) { over = true; });
    Ball* inPlay = nullptr;
    double thrownAt = 0;
    int registered = 0;
    int scoreBefore = ScoreManager::GetScore();
    int totalAtThrow = rack->totalBalls;
    bool tapped = false;
    std::deque<engine::Touch> swipe;
    double start = engine::Time::unscaledTime();
    while (!over && engine::Time::unscaledTime() - start < kGameRealSecondsLimit) {
        if (inPlay) {
            bool done = rack->numBallsRegistered != registered || !inPlay->IsActive();
            if (done) {
                if (rack->numBallsRegistered != registered) {
                    // A hole credits its points times the multiplier, after any bonus there raised it.
                    engine::Vec3 p = inPlay->transform().position();
                    int gained = ScoreManager::GetScore() - scoreBefore;
                    result.landings.push_back({p.x, p.z, gained > 0 ? gained / ScoreManager::GetMultiplier() : 0});
                }
                scoreBefore = ScoreManager::GetScore();
                // Back among the balls left: an extra ball raised the game's throws; anything else
                // rolled back on its own.
                if (inPlay->CanBeLaunched() && !inPlay->IsActive() && rack->totalBalls == totalAtThrow) ++result.returned;
                registered = rack->numBallsRegistered;
                inPlay = nullptr;
            } else if (engine::Time::timeAsDouble() - thrownAt > kStuckSeconds) {
                result.stuck = true;
                engine::Vec3 p = inPlay->GetPosition();
                result.stuckAt[0] = p.x, result.stuckAt[1] = p.y, result.stuckAt[2] = p.z;
                break;
            }
        }
        if (!inPlay && !tapped && swipe.empty() && rack->GetNumBallsLeft() > 0) {
            engine::KeyCode key = kThrowKeys[keys_.Range(0, static_cast<int>(std::size(kThrowKeys)))];
            if (!engine::Application::IsMobile()) {
                input_.TapKey(key);
                tapped = true;
            } else if (const MainGame* game = engine::GameObject::FindComponent<MainGame>("Game")) {
                // The random draws of a key's throw come from the player's stream, not the game's.
                if (std::optional<SwipeThrow> t = TestKeyThrows::ThrowOf(key, keys_)) swipe = SwipeFor(*game, *t);
                if (swipe.empty()) break;
            }
        }
        if (!swipe.empty()) {
            input_.AddTouch(swipe.front());
            swipe.pop_front();
            tapped = swipe.empty();
        }
        StepFrame();
        if (tapped) {
            tapped = false;
            int index = rack->currentBallIndex;
            if (index >= 0 && index < static_cast<int>(rack->balls.size()) && rack->balls[index]->IsActive()) {
                inPlay = rack->balls[index];
                thrownAt = engine::Time::timeAsDouble();
                totalAtThrow = rack->totalBalls;
                ++result.throws;
            }
        }
    }
    BallManager::GameOver.Unsubscribe(this, 1);
    result.finished = over;
    result.realSeconds = engine::Time::unscaledTime() - start;
    ReadEnd(*rack, result);
    scenes.UnloadSceneAsync("Game");
    StepFrame();
    return result;
}

int RunAutoplay(const Options& options, std::shared_ptr<const DesktopServices> services) {
    LaneHint::forPlayer = false;
    if (!options.headless) return RunWindowedAutoplay(options, std::move(services));
    return RunAutoplayJobs(options);
}

}  // namespace pellark
