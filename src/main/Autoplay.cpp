#include "main/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "main/AutoplayJobs.h"
#include "main/GameSession.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/Hole.h"

namespace pellark {

namespace {
constexpr engine::KeyCode kThrowKeys[] = {engine::KeyCode::W,      engine::KeyCode::Q,      engine::KeyCode::E,
                                          engine::KeyCode::S,      engine::KeyCode::X,      engine::KeyCode::Alpha1,
                                          engine::KeyCode::Alpha2, engine::KeyCode::Alpha3};
constexpr int kStartupFrames = 600;
// Long enough for a game whose every ball flies in slow motion; a game that takes longer has hung.
constexpr float kGameRealSecondsLimit = 600.0f;

}  // namespace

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
    bool tapped = false;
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
                if (inPlay->CanBeLaunched() && !inPlay->IsActive()) ++result.returned;
                registered = rack->numBallsRegistered;
                inPlay = nullptr;
            } else if (engine::Time::timeAsDouble() - thrownAt > kStuckSeconds) {
                result.stuck = true;
                break;
            }
        }
        if (!inPlay && !tapped && rack->GetNumBallsLeft() > 0) {
            input_.TapKey(kThrowKeys[engine::Random::Range(0, static_cast<int>(std::size(kThrowKeys)))]);
            tapped = true;
        }
        StepFrame();
        if (tapped) {
            tapped = false;
            int index = rack->currentBallIndex;
            if (index >= 0 && index < static_cast<int>(rack->balls.size()) && rack->balls[index]->IsActive()) {
                inPlay = rack->balls[index];
                thrownAt = engine::Time::timeAsDouble();
                ++result.throws;
            }
        }
    }
    BallManager::GameOver.Unsubscribe(this, 1);
    result.finished = over;
    result.realSeconds = engine::Time::unscaledTime() - start;
    result.score = ScoreManager::GetScore();
    result.tickets = ScoreManager::GetFinalGameTickets();
    result.extraBalls = rack->totalBalls - rack->numBalls;
    engine::GameObject* bonusObj = engine::GameObject::Find("BonusManager");
    if (const BonusManager* bonus = bonusObj ? bonusObj->GetComponent<BonusManager>() : nullptr) {
        result.bonuses = bonus->GetBonusCount();
        // The fire never goes back within a game, so the end state tells what the game reached.
        result.onFire = bonus->IsOnFire() || bonus->IsBurningUp();
        result.burningUp = bonus->IsBurningUp();
        result.perfectBonus = bonus->GetBonusCount() >= rack->totalBalls;
        result.perfect50 = bonus->GetPerfect50Count() >= rack->totalBalls;
        result.perfect100 = bonus->GetPerfect100Count() >= rack->totalBalls;
    }
    scenes.UnloadSceneAsync("Game");
    StepFrame();
    return result;
}

int RunAutoplay(const Options& options) { return RunAutoplayJobs(options); }

}  // namespace pellark
