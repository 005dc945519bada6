/*
 * Connects the game to Play Games: sign-in, leaderboards, achievements and one saved game in the
 * cloud. A successful sign-in starts a load, whose text is sent as a "CloudLoad" message to the
 * native handler object for merging. Saves are held back until the slot has been read and no load
 * is running; loadsUnderWay_, saveWaiting_ and slotRead_ keep track of that across the
 * asynchronous answers. A save then opens the slot, reads it again and writes only if the slot
 * does not hold the newer record.
 */
#include "online/GooglePlay.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/CloudSave.h"
#include "online/NativeUtilities.h"
#include "persist/SaveLoadManager.h"
#include "platform/NativeMessage.h"
#include "platform/NativeSide.h"
#include "platform/PlayGamesClient.h"

namespace pellark {
namespace {
using Status = platform::PlayGamesClient::SavedGameStatus;

constexpr const char* kSignInFailedTitle = "Google Play Game Services";
constexpr const char* kSignInFailedBody =
    "There was a problem logging into Google Play Game Services.  Please check your internet connection and try "
    "again later.";

// Null when there is no client, nobody is signed in, or the platform is one that Client excludes,
// so callers need a single check.
platform::PlayGamesClient* SignedInClient() {
    platform::PlayGamesClient* client = platform::PlayGamesClient::Current();
    return client && GooglePlay::IsSignedIn() ? client : nullptr;
}
}  // namespace

// Only Android and the Linux player get a client; elsewhere the operations built on it do nothing.
platform::PlayGamesClient* GooglePlay::Client() {
    auto p = engine::Application::platform();
    if (p != engine::RuntimePlatform::Android && p != engine::RuntimePlatform::LinuxPlayer) return nullptr;
    return platform::PlayGamesClient::Current();
}

// Puts the bookkeeping back to that of a run that has not read the slot. Requests already sent are
// not cancelled, which is why FinishLoad guards its count against going below zero.
void GooglePlay::Reset() {
    loadsUnderWay_ = 0;
    saveWaiting_ = false;
    slotRead_ = false;
}

void GooglePlay::Init() {
    if (platform::PlayGamesClient* client = Client()) client->Initialize(true);
}

// A silent attempt shows neither the failure alert nor the window, but on success it still loads
// the slot and raises SignedIn.
void GooglePlay::SignIn(bool silent) {
    platform::PlayGamesClient* client = Client();
    if (!client) return;
    client->Authenticate(silent, [silent](bool success) {
        if (!success) {
            if (!silent) NativeUtilities::ShowAlertDialog(kSignInFailedTitle, kSignInFailedBody);
            return;
        }
        // The client is fetched again because the answer may come long after the request.
        if (platform::PlayGamesClient* c = Client()) c->ShowPopupsAtTop();
        LoadFromCloud();
        if (!silent) ShowWindow();
        SignedIn.Raise(nullptr, SignedInArgs{!silent});
    });
}

bool GooglePlay::IsSignedIn() {
    platform::PlayGamesClient* client = Client();
    return client && client->IsAuthenticated();
}

void GooglePlay::SignOut() {
    platform::PlayGamesClient* client = Client();
    if (!client) return;
    client->SignOut();
    // Another player may sign in next, with a slot of their own.
    slotRead_ = false;
}

void GooglePlay::ShowWindow() {
    auto p = engine::Application::platform();
    if (p != engine::RuntimePlatform::Android && p != engine::RuntimePlatform::LinuxPlayer) return;
    NativeUtilities::CallNative(IsSignedIn() ? platform::NativeSide::GOOGLE_PLAY_SHOW_LOGGED_IN_WINDOW
                                             : platform::NativeSide::GOOGLE_PLAY_SHOW_LOGGED_OUT_WINDOW,
                                {});
}

void GooglePlay::ShowLeaderboards() {
    if (platform::PlayGamesClient* client = SignedInClient()) client->ShowLeaderboardsUI();
}

void GooglePlay::ShowLeaderboard(const std::string& id) {
    if (platform::PlayGamesClient* client = SignedInClient()) client->ShowLeaderboardUI(id);
}

void GooglePlay::PostScore(int score, const std::string& leaderboardId) {
    // No callback is passed, so a report that fails goes unnoticed here.
    if (platform::PlayGamesClient* client = SignedInClient()) client->ReportScore(leaderboardId, score, nullptr);
}

void GooglePlay::ShowAchievements() {
    if (platform::PlayGamesClient* client = SignedInClient()) client->ShowAchievementsUI();
}

void GooglePlay::UnlockAchievement(const std::string& id) {
    // 100.0 is the full percentage, which unlocks the achievement at once.
    if (platform::PlayGamesClient* client = SignedInClient()) client->ReportProgress(id, 100.0, nullptr);
}

// Asks for a save rather than making one on the spot: it may wait for a load, end in a merge, or
// be dropped when the slot cannot be opened or read.
void GooglePlay::SaveToCloud() {
    platform::PlayGamesClient* client = SignedInClient();
    if (!client) return;
    // The slot is never written before this run has read it: what it holds may be newer than this
    // record, and the merge decides that.
    if (!slotRead_ && loadsUnderWay_ == 0) {
        // The flag is set before the load starts, so FinishLoad finds it even if the answer comes
        // immediately.
        saveWaiting_ = true;
        LoadFromCloud();
        return;
    }
    if (loadsUnderWay_ > 0) {
        // Requests made during a load collapse into this one flag, and FinishLoad starts a single
        // save for them.
        saveWaiting_ = true;
        return;
    }
    saveWaiting_ = false;
    client->OpenSavedGame(currentSaveName, [](Status status, const platform::PlayGamesClient::SavedGame& game) {
        // Sign-in is checked again in each callback, since the player may have signed out in the
        // meantime.
        platform::PlayGamesClient* c = SignedInClient();
        if (status != Status::Success || !c) return;
        // A read began while the slot was being opened: this write waits for its merge.
        if (loadsUnderWay_ > 0) {
            saveWaiting_ = true;
            return;
        }
        // Another device may have written the slot since this run read it: what it holds now is read
        // first, and merged rather than written over when it is the newer record.
        c->ReadSavedGame(game, [game](Status readStatus, const std::string& held) {
            platform::PlayGamesClient* client = SignedInClient();
            if (!client) return;
            // A load may also have begun during this second read, so the same test is repeated
            // before anything is written.
            if (loadsUnderWay_ > 0) {
                saveWaiting_ = true;
                return;
            }
            if (readStatus != Status::Success) {
                engine::Log::Warning("cloud", "the saved game \"", game.name,
                                     "\" cannot be read before it is written; it is left as it was");
                return;
            }
            // If the slot shows 15 games played and the record here 12, the slot wins and goes to
            // the merge, and this write ends. With 9 in the slot, the write goes ahead.
            if (CloudSave::HoldsNewer(held)) {
                HandToMerge(held);
                return;
            }
            // The record as it stands when the slot is open, not when the save was asked for.
            SaveLoadManager* save = SaveLoadManager::instance();
            std::optional<std::string> data = save ? save->GetEncryptedData("") : std::nullopt;
            if (!data) {
                engine::Log::Warning("cloud", "the save record cannot be encrypted; the saved game \"", game.name,
                                     "\" is left as it was");
                return;
            }
            client->CommitSavedGame(game, *data, nullptr);
        });
    });
}

void GooglePlay::LoadFromCloud() {
    platform::PlayGamesClient* client = SignedInClient();
    if (!client) return;
    // Counted before the request goes out, so a save asked for in between waits. Each answer, good
    // or bad, must reach FinishLoad once, or the count stays up and holds back later saves.
    ++loadsUnderWay_;
    client->OpenSavedGame(currentSaveName, [](Status status, const platform::PlayGamesClient::SavedGame& game) {
        platform::PlayGamesClient* c = SignedInClient();
        if (status != Status::Success || !c) {
            FinishLoad(nullptr);
            return;
        }
        c->ReadSavedGame(game, [](Status readStatus, const std::string& bytes) {
            // A null pointer means the read failed. An empty slot still passes a pointer to empty
            // text, so it counts as read and allows saving.
            FinishLoad(readStatus == Status::Success ? &bytes : nullptr);
        });
    });
}

// The merge is reached by message, and an unanswered message is only logged.
void GooglePlay::HandToMerge(const std::string& text) {
    engine::GameObject* handler = engine::GameObject::Find(platform::NativeMessage::NATIVE_HANDLER);
    if (!handler || !handler->SendMessage("CloudLoad", text))
        engine::Log::Warning("cloud", "no cloud merge is listening; the saved game \"", currentSaveName,
                             "\" is left unread");
}

void GooglePlay::FinishLoad(const std::string* text) {
    // The count drops and slotRead_ is set before the text is handed on, because CloudSave::Merge
    // calls SaveToCloud when the local record wins. In the other order that save would wait on
    // this very load. With two loads running, the first answer leaves the count at 1 and a waiting
    // save stays put; the second brings it to 0 and releases it.
    if (loadsUnderWay_ > 0) --loadsUnderWay_;
    if (text) {
        slotRead_ = true;
        HandToMerge(*text);
    }
    // After a failed read the waiting save waits on: the next load or save tries the slot again.
    if (saveWaiting_ && loadsUnderWay_ == 0 && slotRead_) SaveToCloud();
}

}  // namespace pellark
