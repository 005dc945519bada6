/*
 * Runs a headless game session for tests on a data folder of its own or one the caller names, and
 * steps it frame by frame. Platform, game state and input source are shared by the process, so the
 * constructor sets them for each world and the destructor puts platform and input back.
 */
#include "TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <random>

#include "app/GameStateManager.h"

namespace pellark::test {

TempDir::TempDir() {
    // Tells apart folders made within one process; the process id and the random number do so
    // between processes.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("pellark-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld(const Config& config) {
    if (config.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = config.dataDir;
    }
    engine::Application::SetPlatform(config.platform);
    GameStateManager::SetGameState(GAME_STATE::LOAD);
    Options o;
    o.headless = true;
    o.dataDir = dataDir_.string();
    o.width = config.width;
    o.height = config.height;
    o.seed = config.seed;
    session_ = std::make_unique<GameSession>(o);
    engine::Input::Reset();
    engine::Input::SetSource(&input_);
}

TestWorld::~TestWorld() {
    // The session goes first, while its input source is still in place.
    session_.reset();
    engine::Input::SetSource(nullptr);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

bool TestWorld::Boot() { return session_->Boot(); }

void TestWorld::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) session_->StepFrame(frameTime);
}

}  // namespace pellark::test
