// Where throws land on the real table, played headless through the game's own rack and gesture:
//   1. straight and aimed throws by strength and start: the hole each one drops into;
//   2. the four reference throws and the tolerance around them: which near misses still reach a 100;
//   3. mouse flicks by duration and length, through the throw gesture: the strength and the hole;
//   4. the desktop test keys, each many times with its random draws: how often each outcome;
//   5. the last ball's slow motion: how slow, how long, and whether the camera keeps it in view;
//   6. the same flicks at every screen shape, phones and tablets: the strength and the hole.
// Cells: the points scored, "0" for the pit, "R" for a throw that rolled back, "?" for one that did not
// settle. The table scene is read from assets/, so a retune of tools/tablegen shows here without a
// rebuild.
//   build/bench/bench_sweep_throws [--size WxH] [--seed S] [--only 1|2|3|4|5|6]
//   build/bench/bench_sweep_throws --trace START,XDELTA,STRENGTH   (one throw's path, every 20 ms of game)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "main/GameSession.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/MainGame.h"

using namespace pellark;

namespace {

class Sweep {
public:
    Sweep(GameSession& session, engine::ScriptedInput& input) : session_(session), input_(input) {}

    bool Start() {
        if (!session_.Boot()) return false;
        for (int i = 0; i < 600 && GameStateManager::GetGameState() == GAME_STATE::LOAD; ++i) Step();
        auto& scenes = session_.world().scenes();
        if (scenes.IsLoaded("FE")) scenes.UnloadSceneAsync("FE");
        Step();
        return LoadTable();
    }

    // The hole a throw made through the rack drops into.
    std::string Throw(float start, float xDelta, float power) {
        if (!Ready()) return "!";
        rack_->SetBallStartPosition(start);
        int index = rack_->currentBallIndex;
        rack_->LaunchNextBall(xDelta, power);
        return Follow(index);
    }

    // A mouse flick straight up from the bottom middle of the screen: the strength the gesture gave it
    // and the hole it dropped into.
    std::string Flick(float seconds, float pixels, float& power) {
        if (!Ready()) return "!";
        float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        engine::Vec2 from{w * 0.5f, h * 0.1f}, to{w * 0.5f, h * 0.1f + pixels};
        int frames = std::max(1, static_cast<int>(std::lround(seconds / GameSession::kFrameTime)));
        ThrowGesture gesture = game_->Gesture();
        std::optional<SwipeThrow> flick =
            gesture.Throw(gesture.Measure({from, to, static_cast<float>(frames) * GameSession::kFrameTime}), 0);
        power = flick ? flick->strength : 0;
        int index = rack_->GetNextBallIndex();
        input_.MoveMouse(from);
        input_.PressMouse();
        Step();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            input_.MoveMouse(from + (to - from) * t);
            if (i == frames) input_.ReleaseMouse();
            Step();
        }
        return rack_->balls[static_cast<size_t>(index)]->IsActive() ? Follow(index) : "-";
    }

private:
    void Step() { session_.StepFrame(GameSession::kFrameTime); }

    bool LoadTable() {
        auto& scenes = session_.world().scenes();
        if (scenes.IsLoaded("Game")) {
            scenes.UnloadSceneAsync("Game");
            Step();
        }
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(0.01f);
        scenes.LoadSceneAdditiveAsync("Game");
        Step();
        GameStateManager::SetGameState(GAME_STATE::GAME);
        rack_ = engine::GameObject::FindComponent<BallManager>("BallManager");
        game_ = engine::GameObject::FindComponent<MainGame>("Game");
        // Where a throw lands is the table's doing alone: no bonus may double its points.
        if (auto* bonus = engine::GameObject::FindComponent<BonusManager>("BonusManager")) bonus->pos.clear();
        for (int i = 0; i < 30; ++i) Step();
        return rack_ && game_ && !rack_->balls.empty();
    }

    // Two balls left: the last one would fly in slow motion, which changes nothing of where it lands
    // but takes seven times as long.
    bool Ready() { return (rack_ && rack_->GetNumBallsLeft() > 1) || LoadTable(); }

public:
    bool trace = false;

private:
    std::string Follow(int index) {
        Ball* ball = rack_->balls[static_cast<size_t>(index)];
        int score = ScoreManager::GetScore(), registered = rack_->numBallsRegistered;
        double start = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - start < 15) {
            Step();
            if (trace) {
                engine::Vec3 p = ball->GetPosition();
                std::printf("%.3f s: %.3f %.3f %.3f\n", engine::Time::timeAsDouble() - start, p.x, p.y, p.z);
            }
            if (rack_->numBallsRegistered != registered) return std::to_string(ScoreManager::GetScore() - score);
            if (!ball->IsActive()) return "R";
        }
        return "?";
    }

    GameSession& session_;
    engine::ScriptedInput& input_;
    BallManager* rack_ = nullptr;
    MainGame* game_ = nullptr;
};

void StrengthByStart(Sweep& sweep) {
    const float starts[] = {-0.17f, -0.09f, 0.0f, 0.09f, 0.17f};
    std::printf("\n1. Strength x start, straight (xDelta 0) and aimed across (xDelta -start x 0.75):\n\n");
    std::printf("| strength |");
    for (float s : starts) std::printf(" %+.2f |", s);
    for (float s : starts) std::printf(" %+.2f aimed |", s);
    std::printf("\n|---|");
    for (size_t i = 0; i < 2 * std::size(starts); ++i) std::printf("---|");
    std::printf("\n");
    for (int i = 0; i <= 40; ++i) {
        float p = 0.2f + 0.02f * static_cast<float>(i);
        std::printf("| %.2f |", p);
        for (float s : starts) std::printf(" %s |", sweep.Throw(s, 0, p).c_str());
        for (float s : starts) std::printf(" %s |", s == 0 ? "" : sweep.Throw(s, -s * 0.75f, p).c_str());
        std::printf("\n");
    }
}

void ReferenceTolerance(Sweep& sweep) {
    struct Reference {
        const char* name;
        float start, x;
    };
    const Reference refs[] = {{"start -0.09, direction 0.067", -0.09f, 0.067f},
                              {"start 0.09, direction -0.067", 0.09f, -0.067f},
                              {"start 0, direction -0.05", 0.0f, -0.05f},
                              {"start 0, direction 0.05", 0.0f, 0.05f}};
    std::printf("\n2. The reference throws (strength 0.72) and their neighbours, without the assist:\n");
    for (const Reference& r : refs) {
        std::printf("\n%s; rows strength, columns direction offset\n\n| strength |", r.name);
        for (int j = -3; j <= 3; ++j) std::printf(" %+.3f |", 0.01f * static_cast<float>(j));
        std::printf("\n|---|---|---|---|---|---|---|---|\n");
        for (int i = -6; i <= 6; ++i) {
            float p = 0.72f + 0.01f * static_cast<float>(i);
            std::printf("| %.2f |", p);
            for (int j = -3; j <= 3; ++j)
                std::printf(" %s |", sweep.Throw(r.start, r.x + 0.01f * static_cast<float>(j), p).c_str());
            std::printf("\n");
        }
    }
}

void Flicks(Sweep& sweep) {
    const float seconds[] = {0.08f, 0.12f, 0.16f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f};
    const float lengths[] = {100, 150, 200, 250, 300, 400, 500, 600};
    float scale = static_cast<float>(engine::Screen::height()) / 960.0f;
    std::printf("\n3. Straight mouse flicks from the bottom middle, at %dx%d (lengths in pixels of a 960-high "
                "screen, scaled to this one); cell: strength -> hole\n\n| seconds |",
                engine::Screen::width(), engine::Screen::height());
    for (float l : lengths) std::printf(" %.0f px |", l);
    std::printf("\n|---|");
    for (size_t i = 0; i < std::size(lengths); ++i) std::printf("---|");
    std::printf("\n");
    for (float s : seconds) {
        std::printf("| %.2f |", s);
        for (float l : lengths) {
            float p = 0;
            std::string hole = sweep.Flick(s, l * scale, p);
            std::printf(" %.2f %s |", p, hole.c_str());
        }
        std::printf("\n");
    }
}

// The same flicks on every screen shape: a flick is a share of the screen's height in a time, and each
// shape must send it into the same hole.
struct Shape {
    int width, height;
    const char* name;
};
const Shape kShapes[] = {{540, 1200, "phone 9:20"},  {640, 960, "phone 2:3"},     {720, 1280, "phone 9:16"},
                         {1080, 1920, "phone 9:16"}, {1080, 2400, "phone 9:20"},  {1440, 3200, "phone 9:20"},
                         {768, 1024, "tablet 3:4"},  {1536, 2048, "tablet 3:4"},  {800, 1280, "tablet 5:8"},
                         {1200, 1920, "tablet 5:8"}};
struct Gesture {
    float share, seconds;
};
const Gesture kGestures[] = {{0.15f, 0.12f}, {0.25f, 0.12f}, {0.35f, 0.12f}, {0.45f, 0.12f}, {0.55f, 0.12f},
                             {0.25f, 0.3f},  {0.35f, 0.3f},  {0.45f, 0.3f},  {0.55f, 0.3f},  {0.65f, 0.3f}};

bool FlicksByShape(Options o, engine::ScriptedInput& input) {
    std::printf("\n6. The same straight flicks from the bottom middle at every screen shape (a flick: the share of "
                "the screen's height it covers, in seconds); cell: strength -> hole\n\n| shape |");
    for (const Gesture& g : kGestures) std::printf(" %.0f %% %.2f s |", g.share * 100, g.seconds);
    std::printf("\n|---|");
    for (size_t i = 0; i < std::size(kGestures); ++i) std::printf("---|");
    std::printf("\n");
    std::fflush(stdout);
    bool ok = true;
    for (const Shape& shape : kShapes) {
        // Each shape boots its own game in a process of its own, as the game starts on one screen.
        pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            o.width = shape.width;
            o.height = shape.height;
            GameSession session(o);
            Sweep sweep(session, input);
            if (!sweep.Start()) std::_Exit(1);
            std::printf("| %dx%d %s |", shape.width, shape.height, shape.name);
            for (const Gesture& g : kGestures) {
                float p = 0;
                std::string hole = sweep.Flick(g.seconds, g.share * static_cast<float>(shape.height), p);
                std::printf(" %.2f %s |", p, hole.c_str());
            }
            std::printf("\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

// The game's last ball: how slow its flight gets and for how long, and whether the camera keeps it in the
// picture, for a few strengths straight up the middle.
void LastBall(GameSession& session) {
    std::printf("\n5. The last ball (straight from the middle): lowest game speed, real seconds below half "
                "speed, real seconds from leaving the ramp to the hole, share of frames with the ball in the "
                "picture\n\n| strength | hole | lowest speed | s below 0.5 | s ramp to hole | in picture |\n"
                "|---|---|---|---|---|---|\n");
    for (float p : {0.5f, 0.6f, 0.66f, 0.72f}) {
        auto& scenes = session.world().scenes();
        if (scenes.IsLoaded("Game")) {
            scenes.UnloadSceneAsync("Game");
            session.StepFrame();
        }
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(0.01f);
        scenes.LoadSceneAdditiveAsync("Game");
        session.StepFrame();
        GameStateManager::SetGameState(GAME_STATE::GAME);
        auto* rack = engine::GameObject::FindComponent<BallManager>("BallManager");
        if (auto* bonus = engine::GameObject::FindComponent<BonusManager>("BonusManager")) bonus->pos.clear();
        for (int i = 0; i < 30; ++i) session.StepFrame();
        // Every ball but the last is spent.
        for (size_t i = 0; i + 1 < rack->balls.size(); ++i) rack->balls[i]->DisableLaunch();
        int score = ScoreManager::GetScore();
        rack->SetBallStartPosition(0);
        Ball* ball = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
        rack->LaunchNextBall(0, p);
        float lowest = 1;
        double below = 0, flight = 0;
        int frames = 0, inPicture = 0;
        bool slow = false;
        for (int f = 0; f < 60 * 20 && rack->numBallsRegistered == 0 && ball->IsActive(); ++f) {
            session.StepFrame();
            float ts = engine::Time::timeScale();
            lowest = std::min(lowest, ts);
            if (ts < 0.5f) below += GameSession::kFrameTime;
            if (!rack->stoppedSloMo) slow = true;
            if (slow) {
                flight += GameSession::kFrameTime;
                ++frames;
                engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(ball->GetPosition());
                if (s.z > 0 && s.x > 0 && s.y > 0 && s.x < static_cast<float>(engine::Screen::width()) &&
                    s.y < static_cast<float>(engine::Screen::height()))
                    ++inPicture;
            }
        }
        std::printf("| %.2f | %d | %.2f | %.2f | %.2f | %d%% |\n", p, ScoreManager::GetScore() - score, lowest, below,
                    flight, frames ? 100 * inPicture / frames : 0);
    }
}

// The desktop test keys, each thrown many times with its own random draws: where they land.
void Keys(Sweep& sweep) {
    struct Key {
        const char* name;
        float start, x, xRange, p, pRange, startRange;
    };
    const Key keys[] = {{"W", 0, 0, 0, 0.69f, 0, 0},         {"Q", -0.13f, 0.078f, 0, 0.71f, 0, 0},
                        {"E", 0.13f, -0.078f, 0, 0.71f, 0, 0}, {"S", 0, 0, 0, 0.63f, 0, 0},
                        {"X", 0, 0, 0, 0.581f, 0, 0},          {"1", -0.14f, 0.07f, 0.016f, 0.73f, 0.2f, 0},
                        {"2", -0.15f, -0.078f, 0.156f, 0.7f, 0.2f, 0.3f}, {"3", 0.12f, -0.086f, 0.016f, 0.73f, 0.2f, 0}};
    const char* outcomes[] = {"R", "0", "10", "20", "30", "40", "50", "100"};
    std::printf("\n4. The desktop test keys, 60 throws each: how often each outcome\n\n| key |");
    for (const char* o : outcomes) std::printf(" %s |", o);
    std::printf("\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Key& k : keys) {
        int counts[std::size(outcomes)] = {};
        for (int i = 0; i < 60; ++i) {
            float start = k.start + engine::Random::value() * k.startRange;
            float x = k.x + engine::Random::value() * k.xRange;
            float p = k.p + engine::Random::value() * k.pRange;
            std::string hole = sweep.Throw(start, x, p);
            for (size_t j = 0; j < std::size(outcomes); ++j)
                if (hole == outcomes[j]) ++counts[j];
        }
        std::printf("| %s |", k.name);
        for (int c : counts) std::printf(" %d |", c);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.headless = true;
    o.seed = 7;
    int only = 0;
    float traced[3] = {0, 0, -1};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &o.width, &o.height);
        else if (!std::strcmp(argv[i], "--seed")) o.seed = std::stoul(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--only")) only = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--trace")) std::sscanf(argv[i + 1], "%f,%f,%f", &traced[0], &traced[1], &traced[2]);
    }
    auto dir = std::filesystem::temp_directory_path() / ("pellark-sweep-" + std::to_string(std::random_device{}()));
    o.dataDir = dir.string();
    engine::ScriptedInput input;
    engine::Input::Reset();
    engine::Input::SetSource(&input);
    int status = 0;
    if (only == 6) {
        if (!FlicksByShape(o, input)) {
            std::printf("the table did not load\n");
            status = 1;
        }
    } else {
        GameSession session(o);
        Sweep sweep(session, input);
        if (!sweep.Start()) {
            std::printf("the table did not load\n");
            status = 1;
        } else if (traced[2] >= 0) {
            sweep.trace = true;
            std::printf("%s\n", sweep.Throw(traced[0], traced[1], traced[2]).c_str());
        } else {
            if (only == 0 || only == 1) StrengthByStart(sweep);
            if (only == 0 || only == 2) ReferenceTolerance(sweep);
            if (only == 0 || only == 3) Flicks(sweep);
            if (only == 0 || only == 4) Keys(sweep);
            if (only == 0 || only == 5) LastBall(session);
        }
    }
    if (only == 0 && !FlicksByShape(o, input)) status = 1;
    engine::Input::SetSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
}
