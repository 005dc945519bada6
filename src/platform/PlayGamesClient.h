#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ServiceSlot.h"

namespace platform {

// The Play Games client of the Android builds. Every completion arrives later, on the main thread, in
// whatever order the service answers.
class PlayGamesClient : public ServiceSlot<PlayGamesClient> {
public:
    using Done = std::function<void(bool success)>;

    enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
    // An open saved game, as the client hands it out.
    struct SavedGame {
        std::string name;
    };
    using Opened = std::function<void(SavedGameStatus, const SavedGame&)>;
    using Read = std::function<void(SavedGameStatus, const std::string& bytes)>;
    using Committed = std::function<void(SavedGameStatus)>;

    virtual ~PlayGamesClient() = default;

    // Configures the client, with saved games when asked, and makes it the active social platform.
    virtual void Initialize(bool enableSavedGames) = 0;
    // `silent`: no sign-in interface may be shown.
    virtual void Authenticate(bool silent, Done done) = 0;
    virtual bool IsAuthenticated() = 0;
    virtual void SignOut() = 0;
    // Achievement and sign-in pop-ups at the top of the screen.
    virtual void ShowPopupsAtTop() = 0;

    virtual void ShowLeaderboardsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Done done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;

    // Opens a saved game, reading from the cache or the network; when two versions conflict, the base
    // version the slot started from is kept.
    virtual void OpenSavedGame(const std::string& name, Opened done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, Read done) = 0;
    // New data with no change to the metadata.
    virtual void CommitSavedGame(const SavedGame& game, const std::string& bytes, Committed done) = 0;
};

}  // namespace platform
