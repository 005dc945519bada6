#include "main/GameSession.h"

#include <SDL.h>
#include <sys/stat.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "main/AssetRoots.h"
#include "persist/SaveFile.h"
#include "persist/SaveLoadManager.h"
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

GameSession::GameSession(const Options& o) {
    dataDir_ = o.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(o.dataDir);
    // Every file the game makes (save, preferences, records, logs of its services) is the player's own.
    ::umask(077);
    bool owned = lock_.Acquire(dataDir_);
    if (!owned) engine::Log::Error("pellark", lock_.error());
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
    world_ = std::make_unique<engine::World>();
    // Messages from the native side reach the game between frames; none from an earlier run may linger.
    platform::NativeMessageQueue::Main().Clear();
    world_->GetSystem<platform::NativeMessagePump>();
}

GameSession::~GameSession() {
    world_.reset();
    if (lock_.holds()) engine::Prefs::Close();
}

bool GameSession::Boot() { return ownsDataFolder() && world_->scenes().LoadScene(kStartupScene) != nullptr; }

void GameSession::StepFrame(float realDelta) { world_->Step(realDelta); }

bool GameSession::ProgressSaved() const {
    const SaveLoadManager* save = SaveLoadManager::instance();
    if (!save || save->failedSaves() == 0) return true;
    engine::Log::Error("pellark", "the progress of this run could not be saved in ",
                       (SaveFile::WriteFolder() / SaveFile::FILE_NAME).string(), " (", save->failedSaves(),
                       save->failedSaves() == 1 ? " save" : " saves in a row", " failed)");
    return false;
}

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
    return session.ProgressSaved() ? 0 : 1;
}

}  // namespace pellark
