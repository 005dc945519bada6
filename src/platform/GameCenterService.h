#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ServiceSlot.h"

namespace platform {

// Game Center through the platform's social interface on iOS. Completions arrive later, on the main
// thread.
class GameCenterService : public ServiceSlot<GameCenterService> {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameCenterService() = default;

    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() = 0;
    virtual std::string LocalPlayerId() = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t value, Done done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    // A leaderboard query restricted to one user: that user's entry, or none when it loaded no score.
    virtual void LoadUserScore(const std::string& leaderboardId, const std::string& userId,
                               std::function<void(std::optional<int64_t>)> done) = 0;
    virtual void ShowLeaderboardsUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace platform
