#pragma once
#include <string>

#include "engine/core/Notification.h"

namespace platform {
class PlayGamesClient;
}

namespace pellark {

// Play Games: sign-in, leaderboards, achievements and the cloud save, one saved-game slot holding a
// copy of the encrypted save file. Android has it, and Linux, whose player gets it from the local game
// service; everywhere else every operation does nothing. Those that need the player signed in do
// nothing until then.
class GooglePlay {
public:
    static inline std::string currentSaveName = "snapshot";

    // The player signed in; `interactive` when the player asked to (not the silent sign-in at start).
    struct SignedInArgs {
        bool interactive = false;
    };
    static inline engine::Notification<SignedInArgs> SignedIn;

    static void Init();
    static void SignIn(bool silent);
    static bool IsSignedIn();
    static void SignOut();
    // The native signed-in or signed-out window.
    static void ShowWindow();
    static void ShowLeaderboards();
    static void ShowLeaderboard(const std::string& id);
    static void PostScore(int score, const std::string& leaderboardId);
    static void ShowAchievements();
    static void UnlockAchievement(const std::string& id);
    // Copies the current save record to the slot.
    static void SaveToCloud();
    // Reads the slot and hands its text to the cloud merge ("CloudLoad" on "NativeHandler").
    static void LoadFromCloud();

    // A read of the slot has begun and not yet been merged. A save asked for meanwhile, or before the
    // slot was first read, waits for the merge, so the record it writes has seen the slot's copy and
    // an older record never replaces a newer one there.
    static bool IsLoadUnderWay() { return loadsUnderWay_ > 0; }
    static bool IsSaveWaiting() { return saveWaiting_; }
    // Forgets loads and saves under way (a new run in the same process).
    static void Reset();

private:
    static platform::PlayGamesClient* Client();
    static void FinishLoad(const std::string* text);
    // Sends saved text of the slot to the cloud merge (the native handler's "CloudLoad").
    static void HandToMerge(const std::string& text);

    static inline int loadsUnderWay_ = 0;
    static inline bool saveWaiting_ = false;
    static inline bool slotRead_ = false;
};

}  // namespace pellark
