#pragma once
// One run of the game: the data folder, preferences, asset folders, platform and screen, and the world
// with the start-up scene. The headless loop, the window, the simulation and the tests all drive one.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "main/CommandLine.h"
#include "platform/DataFolderLock.h"

namespace pellark {

class GameSession {
public:
    static constexpr const char* kStartupScene = "Startup";
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Claims the data folder before anything in it is opened. When another game holds it the session
    // opens nothing there, logs why, and Boot fails.
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the start-up scene; false when it is missing or the data folder is another game's.
    bool Boot();
    // False when another game was already using the data folder; dataFolderError() says so in one line.
    bool ownsDataFolder() const { return lock_.holds(); }
    const std::string& dataFolderError() const { return dataFolderError_.empty() ? lock_.error() : dataFolderError_; }
    void StepFrame(float realDelta = kFrameTime);
    // A frame of a loop that shows a picture per frame. While a load is under way with nothing of it
    // on screen (the start's held-back loading screen), more frames follow at once, each as long as it
    // really takes and with nothing drawn, for up to `budget` seconds; when the wait ends within them,
    // one more frame draws what the player sees first. Otherwise the same as StepFrame.
    void RunFrame(float realDelta, float budget);
    // False, logged with the file, when the latest progress could not be saved and is only in memory:
    // a run that ends so did not do its job.
    bool ProgressSaved() const;
    // The application goes to the background and comes back, as the platform reports it.
    void Pause(bool paused);

    engine::World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    // Held for the session's life; it lets go when the process ends, however.
    platform::DataFolderLock lock_;
    // Why no data folder could be found, when none was.
    std::string dataFolderError_;
    std::unique_ptr<engine::World> world_;
};

// Runs without window or sound until the application quits or `frames` have passed.
int RunHeadless(const Options& options);

}  // namespace pellark
