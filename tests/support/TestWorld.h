#pragma once
// A headless game for tests: a fresh temporary data folder, the game's assets, an empty or start-up
// world, scripted input, and a fixed frame time.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "main/GameSession.h"

namespace pellark::test {

// A temporary folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class TestWorld {
public:
    struct Config {
        engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
        int width = 640, height = 960;
        unsigned long seed = 1;
        // Reuse a data folder (to restart the "application" on the same files); empty = a fresh one.
        std::filesystem::path dataDir;
    };
    TestWorld() : TestWorld(Config{}) {}
    explicit TestWorld(const Config& config);
    ~TestWorld();

    // Loads the start-up scene, as the application does when it starts.
    bool Boot();
    void Step(int frames = 1, float frameTime = GameSession::kFrameTime);
    // Steps until pred holds or maxFrames have passed; returns whether it held.
    template <typename Pred>
    bool StepUntil(Pred pred, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / GameSession::kFrameTime + 0.5f)); }

    engine::ScriptedInput& input() { return input_; }
    engine::World& world() { return session_->world(); }
    GameSession& session() { return *session_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path dataDir_;
    engine::ScriptedInput input_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace pellark::test
