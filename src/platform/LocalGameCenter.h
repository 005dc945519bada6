#pragma once
#include <memory>

#include "platform/GameCenterService.h"
#include "platform/LocalRecords.h"
#include "platform/RecordsView.h"

namespace platform {

// The Linux player's stand-in for the platform leaderboards the end of every game reports to, kept in
// the same local records as the Play Games stand-in: it is what keeps the lifetime totals. The local
// player is always authenticated.
class LocalGameCenter : public GameCenterService {
public:
    static constexpr const char* PLAYER_ID = "local";

    LocalGameCenter(std::shared_ptr<LocalRecords> records, RecordsCatalogue catalogue);

    void Authenticate(Done done) override;
    bool IsAuthenticated() override { return true; }
    std::string LocalPlayerId() override { return PLAYER_ID; }
    void ReportScore(const std::string& leaderboardId, int64_t value, Done done) override;
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void LoadUserScore(const std::string& leaderboardId, const std::string& userId,
                       std::function<void(std::optional<int64_t>)> done) override;
    void ShowLeaderboardsUI() override;
    void ShowAchievementsUI() override;

private:
    std::shared_ptr<LocalRecords> records_;
    RecordsCatalogue catalogue_;
};

}  // namespace platform
