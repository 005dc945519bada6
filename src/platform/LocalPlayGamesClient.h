#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/LocalRecords.h"
#include "platform/PlayGamesClient.h"
#include "platform/RecordsView.h"

namespace platform {

// A Play Games client kept on this computer: leaderboards and achievements in the local records
// (SQLite in the data folder), saved games as files in the saved-game folder
// (Application::cloudDataPath), the leaderboard and achievement screens as the in-game records window.
// Completions come a frame later, as a real service's would.
//
// On Linux the player is always signed in. The Android stand-in starts signed out and remembers the
// sign-in; signing in asks, in the game, whether to sign in as the local player, and declining it is a
// failed sign-in, the path on which a phone shows its alert.
class LocalPlayGamesClient : public PlayGamesClient {
public:
    enum class SignIn { Always, Ask };
    // A save is a few kilobytes; a slot far beyond that is not one.
    static constexpr uintmax_t kMaxSlotBytes = 1 << 20;

    LocalPlayGamesClient(std::shared_ptr<LocalRecords> records, RecordsCatalogue catalogue, SignIn signIn);

    void Initialize(bool enableSavedGames) override;
    void Authenticate(bool silent, Done done) override;
    bool IsAuthenticated() override;
    void SignOut() override;
    void ShowPopupsAtTop() override {}
    void ShowLeaderboardsUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    void ShowAchievementsUI() override;
    void ReportScore(const std::string& leaderboardId, int64_t score, Done done) override;
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void OpenSavedGame(const std::string& name, Opened done) override;
    void ReadSavedGame(const SavedGame& game, Read done) override;
    void CommitSavedGame(const SavedGame& game, const std::string& bytes, Committed done) override;

    // Slot names are plain file names here: letters, digits, '-', '_' and '.', not starting with '.'.
    static bool IsValidSlotName(const std::string& name);
    static std::filesystem::path SlotPath(const std::string& name);

private:
    std::shared_ptr<LocalRecords> records_;
    RecordsCatalogue catalogue_;
    SignIn signIn_;
};

}  // namespace platform
