/*
 * Answers the game's Play Games calls from this computer: scores, unlocks and the sign-in go
 * through the shared LocalRecords, and each saved game is a file named after its slot. The work is
 * done during the call and, apart from the sign-in question, only the callback is put off, through
 * ServiceCallbacks. A saved game is opened first, which checks the sign-in and makes the folder;
 * reading and committing then find the file by the slot name and check only that name again.
 */
#include "platform/LocalPlayGamesClient.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/AtomicFile.h"
#include "platform/InGameWindow.h"
#include "platform/ServiceCallbacks.h"

namespace platform {
namespace {
// The arguments are taken by value and copied into the posted task, so it refers to none of the
// caller's locals, and the result is the one found at the time of the call. An empty `done` posts
// nothing.
template <typename F, typename... A>
void Later(F done, A... args) {
    if (done) ServiceCallbacks::Main().Post([done = std::move(done), args...] { done(args...); });
}
}  // namespace

LocalPlayGamesClient::LocalPlayGamesClient(std::shared_ptr<LocalRecords> records, RecordsCatalogue catalogue,
                                           SignIn signIn)
    : records_(std::move(records)), catalogue_(std::move(catalogue)), signIn_(signIn) {}

void LocalPlayGamesClient::Initialize(bool enableSavedGames) {
    engine::Log::Debug("games", "local game service: records in ", records_->file().string(),
                      enableSavedGames ? ", saved games in " + engine::Application::cloudDataPath().string() : "");
}

// A silent call never opens the window: it reports the sign-in state as it is, which may be false.
void LocalPlayGamesClient::Authenticate(bool silent, Done done) {
    if (signIn_ == SignIn::Always || records_->SignedIn() || silent) {
        Later(std::move(done), IsAuthenticated());
        return;
    }
    // The answer holds its own share of the records instead of `this`, so it stays valid however
    // long the window is open. Declining stops at `yes &&`, leaving the stored state as it was.
    InGameWindow::Ask("PlayGamesSignIn", "Google Play Games", "Sign in as Local Player on this computer?", "Sign In",
                      "Cancel", [records = records_, done](bool yes) {
                          bool ok = yes && records->SetSignedIn(true);
                          if (done) done(ok);
                      });
}

bool LocalPlayGamesClient::IsAuthenticated() { return signIn_ == SignIn::Always || records_->SignedIn(); }

void LocalPlayGamesClient::SignOut() {
    // Here the sign-in does not depend on the records, so there is nothing to clear.
    if (signIn_ == SignIn::Always) return;
    records_->SetSignedIn(false);
}

void LocalPlayGamesClient::ShowLeaderboardsUI() { RecordsView::Show(*records_, catalogue_); }

// The id is not used: the window is the same one the other two calls show.
void LocalPlayGamesClient::ShowLeaderboardUI(const std::string&) { RecordsView::Show(*records_, catalogue_); }

void LocalPlayGamesClient::ShowAchievementsUI() { RecordsView::Show(*records_, catalogue_); }

void LocalPlayGamesClient::ReportScore(const std::string& leaderboardId, int64_t score, Done done) {
    // The sign-in is tested first, so a signed-out player's score never reaches the records and is
    // reported as failed.
    Later(std::move(done), IsAuthenticated() && records_->PostScore(leaderboardId, score));
}

void LocalPlayGamesClient::ReportProgress(const std::string& achievementId, double percent, Done done) {
    // Partial progress is accepted but not stored: for a signed-in player 50.0 reports success and
    // writes nothing, while 100.0 goes on to Unlock.
    bool ok = IsAuthenticated() && (percent < 100.0 || records_->Unlock(achievementId));
    Later(std::move(done), ok);
}

// The name is appended to a folder path, so separators are refused and the leading-dot rule
// excludes "." and "..": "save_1.dat" passes, "../x" does not. The characters are taken as
// unsigned because isalnum is undefined for negative values.
bool LocalPlayGamesClient::IsValidSlotName(const std::string& name) {
    return !name.empty() && name.size() <= 100 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

std::filesystem::path LocalPlayGamesClient::SlotPath(const std::string& name) {
    return engine::Application::cloudDataPath() / name;
}

void LocalPlayGamesClient::OpenSavedGame(const std::string& name, Opened done) {
    SavedGameStatus status = SavedGameStatus::Success;
    if (!IsAuthenticated()) {
        status = SavedGameStatus::AuthenticationError;
    } else if (!IsValidSlotName(name)) {
        engine::Log::Warning("games", "refused the saved-game name \"", name, "\"");
        status = SavedGameStatus::BadInputError;
    } else {
        std::error_code ec;
        std::filesystem::create_directories(engine::Application::cloudDataPath(), ec);
        // create_directories also returns false for a folder that already exists, so the outcome
        // is judged by whether the folder is there.
        if (!std::filesystem::is_directory(engine::Application::cloudDataPath(), ec)) {
            engine::Log::Warning("games", "the saved-game folder ", engine::Application::cloudDataPath().string(),
                                 " cannot be made");
            status = SavedGameStatus::InternalError;
        }
    }
    Later(std::move(done), status, SavedGame{name});
}

void LocalPlayGamesClient::ReadSavedGame(const SavedGame& game, Read done) {
    if (!IsValidSlotName(game.name)) {
        Later(std::move(done), SavedGameStatus::BadInputError, std::string());
        return;
    }
    const std::filesystem::path file = SlotPath(game.name);
    std::error_code ec;
    // Left unset it means the read failed; an empty string is a successful read of an empty slot.
    // The type and size are checked before the contents are loaded, and a size that cannot be
    // found out counts as too large.
    std::optional<std::string> bytes;
    if (!std::filesystem::exists(file, ec)) {
        bytes = std::string();  // a slot never written holds nothing yet
    } else if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Warning("games", "the saved game ", file.string(), " is not a regular file; not read");
    } else if (std::filesystem::file_size(file, ec) > kMaxSlotBytes || ec) {
        engine::Log::Warning("games", "the saved game ", file.string(), " is far larger than a save; not read");
    } else {
        bytes = engine::Resources::ReadFile(file);
        if (!bytes) engine::Log::Warning("games", "cannot read the saved game ", file.string());
    }
    Later(std::move(done), bytes ? SavedGameStatus::Success : SavedGameStatus::InternalError, bytes.value_or(""));
}

void LocalPlayGamesClient::CommitSavedGame(const SavedGame& game, const std::string& bytes, Committed done) {
    SavedGameStatus status = SavedGameStatus::Success;
    if (!IsValidSlotName(game.name)) {
        status = SavedGameStatus::BadInputError;
    } else if (!AtomicFile::Replace(SlotPath(game.name), bytes)) {
        engine::Log::Warning("games", "cannot write the saved game ", SlotPath(game.name).string());
        status = SavedGameStatus::InternalError;
    }
    Later(std::move(done), status);
}

}  // namespace platform
