#include "main/GameSession.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "main/AssetRoots.h"
#include "main/ComponentTypes.h"
#include "pellark/AssetPaths.h"
#include "platform/NativeMessagePump.h"
#include "platform/NativeMessageQueue.h"

namespace pellark {

std::filesystem::path GameSession::DefaultDataDir() {
    char* p = SDL_GetPrefPath(nullptr, "pellark");
    if (!p) return std::filesystem::current_path() / "pellark-data";
    std::filesystem::path dir(p);
    SDL_free(p);
    return dir;
}

bool GameSession::ClaimDataFolder() {
    std::error_code ec;
    if (!std::filesystem::exists(dataDir_, ec)) {
        std::filesystem::create_directories(dataDir_, ec);
        // The player's progress is nobody else's to read.
        std::filesystem::permissions(dataDir_, std::filesystem::perms::owner_all, ec);
    }
    std::filesystem::path lock = dataDir_ / kLockFile;
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        dataFolderError_ = "cannot use the data folder " + dataDir_.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        dataFolderError_ = errno == EWOULDBLOCK
                               ? "the data folder " + dataDir_.string() + " is in use by another Pellark; only one game can run on it"
                               : "cannot lock the data folder " + dataDir_.string() + ": " + std::strerror(errno);
        ::close(lockFd_);
        lockFd_ = -1;
        return false;
    }
    return true;
}

GameSession::GameSession(const Options& o) {
    dataDir_ = o.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(o.dataDir);
    // Every file the game makes (save, preferences, records, logs of its services) is the player's own.
    ::umask(077);
    bool owned = ClaimDataFolder();
    if (!owned) engine::Log::Error("pellark", dataFolderError_);
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Application::SetCloudDataPath(o.cloudDir.empty() ? dataDir_ / "cloud" : std::filesystem::path(o.cloudDir));
    engine::Application::SetServerOverride(o.server);
    engine::Application::ResetQuit();
    if (!o.platform.empty()) engine::Application::SetPlatform(engine::Application::ParsePlatform(o.platform));
    engine::Screen::SetSize(o.width, o.height);
    engine::Random::Seed(o.seed);
    engine::Resources::SetRoots(AssetRoots());
    engine::Resources::Clear();
    if (owned && !engine::Prefs::Open(dataDir_ / "prefs.sqlite"))
        engine::Log::Error("prefs", "preferences could not be opened in ", dataDir_.string(), "; they will not be kept");
    RegisterComponentTypes();
    world_ = std::make_unique<engine::World>();
    // Messages from the native side reach the game between frames; none from an earlier run may linger.
    platform::NativeMessageQueue::Main().Clear();
    world_->GetSystem<platform::NativeMessagePump>();
}

GameSession::~GameSession() {
    world_.reset();
    if (lockFd_ >= 0) {
        engine::Prefs::Close();
        ::close(lockFd_);
    }
}

bool GameSession::Boot() { return ownsDataFolder() && world_->scenes().LoadScene(kStartupScene) != nullptr; }

void GameSession::StepFrame(float realDelta) { world_->Step(realDelta); }

void GameSession::Pause(bool paused) {
    world_->SendApplicationPause(paused);
    world_->SendApplicationFocus(!paused);
}

int RunHeadless(const Options& options) {
    GameSession session(options);
    if (!session.ownsDataFolder()) return 1;
    if (!session.Boot()) {
        engine::Log::Error("pellark", "the start-up scene \"", GameSession::kStartupScene, "\" is missing");
        return 1;
    }
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        session.StepFrame();
        if (engine::Application::quitRequested()) break;
    }
    session.Pause(true);
    return 0;
}

}  // namespace pellark
