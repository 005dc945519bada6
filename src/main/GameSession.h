#pragma once
// One run of the game: the data folder, preferences, asset folders, platform and screen, and the world
// with the start-up scene. The headless loop, the window, the simulation and the tests all drive one.
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "main/CommandLine.h"

namespace pellark {

class GameSession {
public:
    static constexpr const char* kStartupScene = "Startup";
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the start-up scene; false when it is missing.
    bool Boot();
    void StepFrame(float realDelta = kFrameTime);
    // The application goes to the background and comes back, as the platform reports it.
    void Pause(bool paused);

    engine::World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    static std::filesystem::path DefaultDataDir();

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::World> world_;
};

// Runs without window or sound until the application quits or `frames` have passed.
int RunHeadless(const Options& options);

}  // namespace pellark
