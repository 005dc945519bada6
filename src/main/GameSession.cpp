#include "main/GameSession.h"

#include <sys/stat.h>

#include <chrono>

#include "app/LoadingController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/Resources.h"
#include "main/AssetRoots.h"
#include "main/ComponentTypes.h"
#include "main/DataFolder.h"
#include "persist/SaveFile.h"
#include "persist/SaveLoadManager.h"
#include "pellark/AssetPaths.h"
#include "platform/AtomicFile.h"
#include "platform/NativeMessagePump.h"
#include "platform/NativeMessageQueue.h"

namespace pellark {
namespace {
// No save takes this long to write.
constexpr std::chrono::minutes kStaleInSharedFolder{10};

bool NothingShows() { return LoadingController::instance && LoadingController::instance->HeldBack(); }
}  // namespace

GameSession::GameSession(const Options& o) {
    std::optional<std::filesystem::path> dir =
        o.dataDir.empty() ? DataFolder::Default(dataFolderError_) : std::filesystem::path(o.dataDir);
    dataDir_ = dir.value_or(std::filesystem::path());
    // Every file the game makes (save, preferences, records, logs of its services) is the player's own.
    ::umask(077);
    bool owned = dir && lock_.Acquire(dataDir_);
    if (!owned) engine::Log::Error("pellark", dataFolderError());
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Application::SetCloudDataPath(o.cloudDir.empty() ? dataDir_ / "cloud" : std::filesystem::path(o.cloudDir));
    // What writers killed mid-write left: everything in the data folder, which is this game's alone;
    // in the cloud folder, which other computers may be writing at this moment, only what is old.
    if (owned) {
        platform::AtomicFile::RemoveStale(dataDir_);
        platform::AtomicFile::RemoveStale(engine::Application::cloudDataPath(), kStaleInSharedFolder);
    }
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
    if (lock_.holds()) engine::Prefs::Close();
}

// The ownership test comes first, so no scene is loaded on a folder that another game holds.
bool GameSession::Boot() { return ownsDataFolder() && world_->scenes().LoadScene(kStartupScene) != nullptr; }

void GameSession::StepFrame(float realDelta) { world_->Step(realDelta); }

void GameSession::RunFrame(float realDelta, float budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    const bool drawn = engine::DrawList2D::drawn();
    float delta = realDelta;
    for (;;) {
        // Nobody sees a frame that shows nothing: not even its widgets are listed for drawing.
        const bool unseen = NothingShows();
        engine::DrawList2D::SetDrawn(drawn && !unseen);
        world_->Step(delta);
        const Clock::time_point now = Clock::now();
        delta = std::chrono::duration<float>(now - last).count();
        last = now;
        if (NothingShows() ? std::chrono::duration<float>(now - start).count() >= budget : !unseen) break;
    }
    engine::DrawList2D::SetDrawn(drawn);
}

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
