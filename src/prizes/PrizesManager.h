#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "prizes/PrizeInfo.h"

namespace pellark {

// The prize catalogue: the balls, tables and prizes in display order, and the games-played rewards.
// All of it is constant data, built when the component's scene starts.
class PrizesManager : public engine::Component {
public:
    static constexpr const char* TICKETS = "Tickets";

    // Set when the component is created; the lists are there once its scene has started.
    static inline PrizesManager* instance = nullptr;

    const std::vector<PrizeInfo>& GetBallsInfo() const { return _balls; }
    const std::vector<PrizeInfo>& GetTablesInfo() const { return _tables; }
    const std::vector<PrizeInfo>& GetPrizesInfo() const { return _prizes; }
    // Sorted by games count; the item rewards are the catalogue's own records.
    const std::vector<const PrizeInfo*>& GetRewards() const { return _rewards; }

    // The next games-played reward strictly after `gamesPlayed` games, with gamesPlayed set to the
    // absolute count at which it is due. Ticket milestones repeat every cycle of the reward list;
    // none in the last stretch of a later cycle, after its last ticket milestone.
    std::optional<PrizeInfo> GetNextReward(int gamesPlayed) const;
    // Negative, zero or positive as prize1's games count is below, equal to or above prize2's.
    static int SortByGamesPlayed(const PrizeInfo& prize1, const PrizeInfo& prize2);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildBalls();
    void BuildTables();
    void BuildPrizes();
    void BuildRewards();

    std::vector<PrizeInfo> _balls;
    std::vector<PrizeInfo> _tables;
    std::vector<PrizeInfo> _prizes;
    std::vector<PrizeInfo> _ticketMilestones;
    std::vector<const PrizeInfo*> _rewards;
};

}  // namespace pellark
