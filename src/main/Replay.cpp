/*
 * Plays a recorded game, either headless with an exit code for the outcome or in a window. Both
 * ways start the game, step frames until the front end is up and then hand the record to Replays.
 * The headless run keeps stepping until the end event arrives and compares the scores; the
 * windowed one asks once from its frame callback and leaves the game running.
 */
#include "main/Replay.h"

#include <memory>
#include <string>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/Replays.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "main/DesktopLoop.h"
#include "main/GameSession.h"
#include "main/ScratchDir.h"
#include "online/NativeUtilities.h"
#include "pellark/BuildSettings.h"

namespace pellark {

static_assert(DesktopLoop::kMaxFrameTime <= GameRecord::kMaxFrameTime && GameSession::kFrameTime <= GameRecord::kMaxFrameTime,
              "every frame a game is told about fits in its record");

namespace {
// Long enough for the start-up scene and the front end to load.
constexpr long kStartupFrames = 1200;

// Replays::instance is checked here too, so callers use it without a check of their own once this
// has returned true.
bool FrontEndReady() {
    return LoadManager::instance && !LoadManager::instance->isLoading && Replays::instance &&
           GameStateManager::GetGameState() == GAME_STATE::FE;
}

// The 2 becomes the exit code of a headless run; the windowed caller ignores it and carries on.
int Refused(const std::string& file, const std::string& why) {
    engine::Log::Error("replay", "cannot play ", file, ": ", why);
    return 2;
}

int RunHeadlessReplay(const Options& options, GameRecord record) {
    ScratchDir scratch;
    Options o = options;
    // A check needs nothing of the player's and must change nothing of it (not even the count of game
    // starts): it runs on a folder of its own, whatever --data-dir says.
    o.dataDir = scratch.path().string();
    // Comes before the session is made, so that its construction and boot already run offline.
    engine::WebRequest::SetOffline(true);
    GameSession session(o);
    if (!session.Boot()) return 1;
    // Stops as soon as the front end is ready and gives up after 1200 steps. The check is repeated
    // below because the loop can end either way.
    for (long i = 0; i < kStartupFrames && !FrontEndReady(); ++i) session.StepFrame();
    if (!FrontEndReady()) {
        engine::Log::Error("replay", "the main menu did not come up, so ", options.replay, " cannot be played");
        return 1;
    }
    // Read before the record is moved into Watch. It also bounds the run: 3000 recorded frames
    // allow at most 3000 + kGraceFrames + 1200 steps.
    const long frames = record.FrameCount();
    std::string why;
    if (!Replays::instance->Watch(std::move(record), why)) return Refused(options.replay, why);
    bool ended = false;
    // The handler writes to a local by reference, so it is unsubscribed right after the loop,
    // ahead of every return that follows.
    Replays::ReplayEnded.Subscribe(&session, 1, [&ended](const void*, const engine::EventArgs&) { ended = true; });
    // The load before the table, the recorded frames, and the grace a replay gets past them.
    for (long i = 0; !ended && i < frames + Replays::kGraceFrames + kStartupFrames; ++i) session.StepFrame();
    Replays::ReplayEnded.Unsubscribe(&session, 1);
    const Replays::Result& r = Replays::instance->lastResult();
    // A run that used up its steps without the event fails here, before the scores are compared.
    if (!ended || !r.ended) {
        engine::Log::Error("replay", options.replay, ": did not reach the game's end (at ", r.score, " of ", r.recorded, ")");
        return 1;
    }
    if (!r.matches()) {
        engine::Log::Error("replay", options.replay, ": ended on ", r.score, ", but the record says ", r.recorded);
        return 1;
    }
    engine::Log::Info("replay", options.replay, ": score ", r.score, ", as recorded");
    return 0;
}

int RunWindowedReplay(const Options& options, std::shared_ptr<const DesktopServices> services,
                      std::optional<GameRecord> record, const std::string& unreadable) {
    // Everything the frames use is theirs: in a browser this function's stack is unwound once they start.
    struct Watch {
        Watch(const Options& options, std::shared_ptr<const DesktopServices> services, std::optional<GameRecord> record,
              std::string unreadable)
            : services(std::move(services)), loop(options), replay(options.replay), record(std::move(record)),
              unreadable(std::move(unreadable)) {}
        std::shared_ptr<const DesktopServices> services;
        DesktopLoop loop;
        std::string replay;
        std::optional<GameRecord> record;
        std::string unreadable;
        bool asked = false;
    };
    // Both callbacks below hold a copy of this pointer, which keeps the loop, the services and the
    // record alive for as long as the callbacks are.
    auto watch = std::make_shared<Watch>(options, std::move(services), std::move(record), unreadable);
    std::string error;
    if (!watch->loop.Start(error)) {
        engine::Log::Error("pellark", error);
        return 3;
    }
    return watch->loop.RunFrames(options.frames, options.screenshot, [watch] {
        if (watch->asked || !FrontEndReady()) return false;
        // Set before the attempt, so a refused record brings up one dialog and not one in every
        // later frame.
        watch->asked = true;
        // Starts as the reason the file could not be loaded, which stands when there is no record;
        // otherwise Watch is given the string to fill in its own.
        std::string why = watch->unreadable;
        if (watch->record && Replays::instance->Watch(std::move(*watch->record), why)) return false;
        Refused(watch->replay, why);
        NativeUtilities::ShowAlertDialog("Replay", "This replay cannot be played: " + why + ".");
        return false;
    }, [watch] { watch->loop.Shutdown(); });
}
}  // namespace

// The record is loaded before the mode is chosen. Headless, an unreadable one returns 2 without
// starting the game; in a window the game still starts, and the reason is shown once the main menu
// is up.
int RunReplay(const Options& options, std::shared_ptr<const DesktopServices> services) {
    std::string why;
    std::optional<GameRecord> record = GameRecord::Load(options.replay, build::REPLAY_SALT, why);
    if (options.headless) {
        if (!record) return Refused(options.replay, why);
        return RunHeadlessReplay(options, std::move(*record));
    }
    return RunWindowedReplay(options, std::move(services), std::move(record), why);
}

}  // namespace pellark
