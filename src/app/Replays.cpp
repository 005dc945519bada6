/*
 * Keeps the best game as a record on disk and plays it again on the real table. Normally recorder_
 * is the world's frame driver, and GameEnded hands its finished record to KeepIfBest. Watch puts a
 * GameReplayer in its place, holds the high score and loads the table; GameEnded, StopWatching or
 * Update later finishes through EndReplay, which gives the world back to the recorder. Whether
 * replayer_ is set tells the two modes apart.
 */
#include "app/Replays.h"

#include <algorithm>

#include "app/GameAssets.h"
#include "app/GameRecorder.h"
#include "app/GameReplayer.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "online/NativeUtilities.h"
#include "pellark/AssetPaths.h"
#include "pellark/BuildSettings.h"
#include "persist/MD5.h"
#include "persist/PlayerPrefsManager.h"
#include "platform/RecordsView.h"
#include "view/NumberFormat.h"

namespace pellark {

namespace {
constexpr const char* kTitle = "Best game";

GameAssets* InGameScreens() { return engine::GameObject::FindComponent<GameAssets>("GameAssets"); }

std::string Points(int score) { return FormatN0(score) + (score == 1 ? " point" : " points"); }
}  // namespace

void Replays::Awake() {
    instance = this;
    recorder_ = std::make_unique<GameRecorder>(engine::World::Current(), [this](GameRecord& r) { Describe(r); });
    engine::World::Current().SetFrameDriver(recorder_.get());
    // The callback captures this component, so OnDestroy has to clear it. It reads the kept record
    // from disk at each call.
    platform::RecordsView::bestGame = [this]() -> std::optional<platform::RecordsView::BestGame> {
        std::string why;
        std::optional<GameRecord> best = BestGame(why);
        if (!best) return std::nullopt;
        return platform::RecordsView::BestGame{best->score, [this] { WatchBest(); }};
    };
}

void Replays::OnDestroy() {
    engine::World& world = engine::World::Current();
    // The world holds a bare pointer to a driver owned here. It is cleared only if it is still one
    // of these two, so another driver stays in place.
    if (world.frameDriver() == recorder_.get() || (replayer_ && world.frameDriver() == replayer_.get()))
        world.SetFrameDriver(nullptr);
    if (replayer_) ScoreManager::HoldHighScore(false);
    platform::RecordsView::bestGame = nullptr;
    if (instance == this) instance = nullptr;
}

const GameRecord* Replays::Watching() const { return replayer_ ? &replayer_->record() : nullptr; }

long Replays::Frame() const { return replayer_ ? replayer_->frame() : recorder_->frame(); }

void Replays::MoveMade(const GameMove& move) {
    if (!replayer_) recorder_->MoveMade(move);
}

std::vector<GameMove> Replays::TakeMoves() { return replayer_ ? replayer_->TakeMoves() : std::vector<GameMove>{}; }

std::filesystem::path Replays::BestGamePath() { return engine::Application::persistentDataPath() / BEST_GAME_FILE; }

std::string Replays::TableFingerprint() {
    // Every game asks; the files are read again only when they are other files or have changed.
    static std::string cachedKey, cachedSum;
    std::vector<std::filesystem::path> files;
    std::string key;
    for (const char* path : {"scenes/Game", "Balls/Ball"}) {
        std::optional<std::filesystem::path> file = engine::Resources::Resolve(path, engine::Prefab::kExtensions);
        std::error_code ec;
        if (file) key += file->string() + '@' + std::to_string(static_cast<long long>(std::filesystem::last_write_time(*file, ec).time_since_epoch().count()));
        // The zero byte is added even for a missing file, so a file that disappears changes the
        // key and the two entries cannot run together.
        key += '\0';
        files.push_back(file.value_or(std::filesystem::path{}));
    }
    if (key == cachedKey) return cachedSum;
    std::string bytes;
    for (const auto& file : files) {
        if (!file.empty())
            if (auto text = engine::Resources::ReadFile(file)) bytes += *text;
        bytes += '\0';
    }
    cachedKey = key;
    cachedSum = MD5::Md5Sum(bytes);
    return cachedSum;
}

void Replays::Describe(GameRecord& r) const {
    r.version = build::VERSION;
    r.table = PlayerPrefsManager::GetSafeString(PlayerPrefsManager::TABLE_TEXTURE);
    r.ball = PlayerPrefsManager::GetSafeString(PlayerPrefsManager::BALL_TEXTURE);
    r.tableFingerprint = TableFingerprint();
}

// An empty result means either no file or one that GameRecord::Load refused; KeepIfBest tells the
// two apart by looking for the file again.
std::optional<GameRecord> Replays::BestGame(std::string& why) const {
    std::error_code ec;
    if (!std::filesystem::exists(BestGamePath(), ec)) {
        why = "no game has been kept yet";
        return std::nullopt;
    }
    return GameRecord::Load(BestGamePath(), build::REPLAY_SALT, why);
}

void Replays::SetCatalogue(std::vector<std::string> balls, std::vector<std::string> tables) {
    catalogueBalls_ = std::move(balls);
    catalogueTables_ = std::move(tables);
}

namespace {
bool Named(const std::vector<std::string>& names, const std::string& name) {
    return name.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

// A name as it may be shown: at most 40 characters, control characters as '?'.
std::string Shown(const std::string& name) {
    std::string out = name.substr(0, 40);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}
}  // namespace

// The first failed test fills `why` with words that can follow "cannot be watched: ". The
// fingerprint is compared last, so its file reads are spared when an earlier test fails.
bool Replays::CanPlay(const GameRecord& r, std::string& why) const {
    if (!Named(catalogueBalls_, r.ball)) {
        why = "its \"ball\" line names \"" + Shown(r.ball) + "\", which is not a ball of the game";
        return false;
    }
    if (!Named(catalogueTables_, r.table)) {
        why = "its \"table\" line names \"" + Shown(r.table) + "\", which is not a table of the game";
        return false;
    }
    if (r.version != build::VERSION) {
        why = "it was recorded by Pellark " + r.version + " and this is Pellark " + build::VERSION;
        return false;
    }
    if (r.tableFingerprint != TableFingerprint()) {
        why = "the table it was played on has changed since";
        return false;
    }
    return true;
}

// True means the game was a replay and has been dealt with here, dialog and return to the front
// end included; false leaves the ending to the caller.
bool Replays::GameEnded(int score) {
    if (replayer_) {
        // Taken before EndReplay, which destroys the replayer and the record in it.
        Result r{score, replayer_->record().score, true, false};
        EndReplay(r);
        std::string body = r.matches() ? "The replay ended on " + Points(score) + ", the score of the game."
                                       : "The replay ended on " + Points(score) + ", but the game scored " +
                                             Points(r.recorded) + ".";
        if (!r.matches())
            engine::Log::Warning("replay", "the replay ended on ", score, " but its record says ", r.recorded);
        NativeUtilities::ShowAlertDialog(kTitle, body);
        LeaveTable();
        return true;
    }
    keptThisGame_ = false;
    // Finish gives nothing when the recorder has given up on the game, for example after
    // kMaxFrames frames, and the best game then stays as it is.
    if (std::optional<GameRecord> record = recorder_->Finish(score)) KeepIfBest(std::move(*record));
    return false;
}

void Replays::KeepIfBest(GameRecord record) {
    std::string why;
    std::optional<GameRecord> best = BestGame(why);
    std::string unplayable;
    // A tie keeps the older game: against a playable 5000, a new 5000 is dropped and 5001 is kept.
    // A best game this build cannot play, say from another version, gives way to any score, even
    // 10.
    if (best && CanPlay(*best, unplayable) && record.score <= best->score) return;
    std::error_code ec;
    if (!best && std::filesystem::exists(BestGamePath(), ec))
        engine::Log::Warning("replay", BestGamePath().string(), ": the kept best game cannot be read (", why,
                             "); this game takes its place");
    if (!record.Save(BestGamePath(), build::REPLAY_SALT, why)) {
        engine::Log::Warning("replay", "the best game cannot be kept in ", BestGamePath().string(), ": ", why);
        return;
    }
    keptThisGame_ = true;
}

bool Replays::Watch(GameRecord record, std::string& why) {
    if (replayer_) {
        why = "a replay is already running";
        return false;
    }
    if (!CanPlay(record, why)) return false;
    if (!LoadManager::instance || LoadManager::instance->isLoading) {
        why = "the game is busy loading";
        return false;
    }
    keptThisGame_ = false;
    replayer_ = std::make_unique<GameReplayer>(engine::World::Current(), std::move(record));
    // The replayer has to be the driver before the table is loaded, because it starts on the frame
    // in which it sees the table scene pending.
    engine::World::Current().SetFrameDriver(replayer_.get());
    ScoreManager::HoldHighScore(true);
    // Back to the HUD over a finished game, as a restart does; the load owns the game state from here.
    if (GameAssets* screens = InGameScreens())
        while (screens->ViewDepth() > 1) screens->Back();
    LoadManager::instance->LoadGame();
    return true;
}

bool Replays::WatchBest() {
    std::string why;
    std::optional<GameRecord> best = BestGame(why);
    if (best && Watch(std::move(*best), why)) return true;
    engine::Log::Info("replay", "the best game cannot be watched: ", why);
    NativeUtilities::ShowAlertDialog(kTitle, "The best game cannot be watched: " + why + ".");
    return false;
}

void Replays::StopWatching() {
    // While the table loads there is nowhere to leave to yet; the replay goes on.
    if (!replayer_ || (LoadManager::instance && LoadManager::instance->isLoading)) return;
    Result r{ScoreManager::GetScore(), replayer_->record().score, false, true};
    EndReplay(r);
    LeaveTable();
}

// The driver is switched before the replayer is destroyed, so the world is not left pointing at a
// dead one, and result_ is stored before ReplayEnded, so listeners can read it. The last two flags
// of a Result tell the endings apart: true, false when the table's game ended; false, true when it
// was left early; false, false when it ran past the record.
void Replays::EndReplay(const Result& result) {
    result_ = result;
    engine::World::Current().SetFrameDriver(recorder_.get());
    replayer_.reset();
    ScoreManager::HoldHighScore(false);
    ReplayEnded.Raise(this);
}

void Replays::LeaveTable() {
    // Closes every screen down to depth 0, where Watch stops at 1 to keep the HUD.
    if (GameAssets* screens = InGameScreens())
        while (screens->ViewDepth() > 0) screens->Back();
    if (LoadManager::instance) LoadManager::instance->LoadFE(GAME_STATE::FE);
}

void Replays::Update() {
    // Until the replayer has started, the old table may be unloaded with the new one not yet
    // pending, which the test below would take for a table that went away.
    if (!replayer_ || !replayer_->started()) return;
    auto& scenes = engine::World::Current().scenes();
    if (!scenes.IsLoaded(GameRecorder::TABLE_SCENE) && !scenes.IsLoadPending(GameRecorder::TABLE_SCENE)) {
        // The table went away under the replay (the game was left some other way).
        EndReplay({ScoreManager::GetScore(), replayer_->record().score, false, true});
        return;
    }
    // The table may still end the game up to kGraceFrames frames past the record; beyond that the
    // replay is given up with the score as it stands.
    if (replayer_->framesPastEnd() <= kGraceFrames) return;
    Result r{ScoreManager::GetScore(), replayer_->record().score, false, false};
    engine::Log::Warning("replay", "the replay ran past its record without an end, at ", r.score, " of ", r.recorded);
    EndReplay(r);
    NativeUtilities::ShowAlertDialog(kTitle, "The replay did not end where the game did: it stood at " + Points(r.score) +
                                                 " of " + Points(r.recorded) + ".");
    LeaveTable();
}

}  // namespace pellark
