/*
 * Builds the catalogue and answers which games-played reward comes next. Start fills the balls and
 * tables from Catalogue and the prizes from a table here, then gathers the rewards as pointers
 * into those lists, so the lists must not change afterwards. It also passes the ball and table
 * names to Replays, and OnDestroy replaces them with empty lists. GetNextReward reads the sorted
 * rewards as a cycle that starts again after the last one.
 */
#include "prizes/PrizesManager.h"

#include <algorithm>
#include <limits>

#include "app/Replays.h"
#include "prizes/Catalogue.h"

namespace pellark {

namespace {
const char* const FREE_TICKETS = "FreeTickets";

// Priced prizes sit under "Classic/Icons/Prizes/", the games-played ones under "Classic/Icons/Common/".
PrizeInfo Prize(const char* name, int32_t price, int32_t games) {
    std::string folder = games > 0 ? "Classic/Icons/Common/" : "Classic/Icons/Prizes/";
    // The fourth argument is a price here but a payout in the ticket milestones, and GetNextReward
    // reads it as numTickets in both cases.
    return PrizeInfo(name, folder + name, "", price, games);
}

// A payout of `tickets` once `games` games have been played, counted within one cycle of the
// reward list.
struct Milestone {
    int32_t games;
    int32_t tickets;
};
}  // namespace

void PrizesManager::Awake() { instance = this; }

void PrizesManager::OnDestroy() {
    // The check keeps a manager that is destroyed late from clearing the pointer of another that
    // has woken since.
    if (instance == this) instance = nullptr;
    Replays::SetCatalogue({}, {});
}

void PrizesManager::Start() {
    BuildBalls();
    BuildTables();
    BuildPrizes();
    // Must come after the balls and prizes are built, because it stores pointers to their
    // elements.
    BuildRewards();
    // A replay dresses its table only with what the catalogue holds.
    auto names = [](const std::vector<PrizeInfo>& list) {
        std::vector<std::string> out;
        // A row themed as the free-tickets offer is no item a table can be dressed with, so its
        // name is left out.
        for (const PrizeInfo& p : list)
            if (p.themeId != FREE_TICKETS) out.push_back(p.name);
        return out;
    };
    Replays::SetCatalogue(names(_balls), names(_tables));
}

void PrizesManager::BuildBalls() {
    // Refilling this list, or _prizes, invalidates the pointers in _rewards until BuildRewards
    // runs again.
    _balls.clear();
    for (const Catalogue::Ball& b : Catalogue::Game().balls()) _balls.push_back(b.item);
}

void PrizesManager::BuildTables() {
    _tables.clear();
    for (const Catalogue::Table& t : Catalogue::Game().tables()) _tables.push_back(t.item);
}

void PrizesManager::BuildPrizes() {
    // Each Prize row sets either a ticket price or a games count and leaves the other at 0. A
    // games count puts the row among the rewards: the jawbreakers, with 0 and 100, are awarded at
    // 100 games. The free-tickets row has neither.
    _prizes = {
        PrizeInfo(FREE_TICKETS, "", FREE_TICKETS, 0, 0),
        Prize("prize_candy_cottoncandy_blue", 0, 1000),
        Prize("prize_candy_cottoncandy_pink", 300, 0),
        Prize("prize_candy_giantlollipop_rainbow", 350, 0),
        Prize("prize_candy_jawbreakers", 0, 100),
        Prize("prize_costume_goatee", 0, 2250),
        Prize("prize_costume_handlebar_mustache", 275, 0),
        Prize("prize_costume_oldschool", 275, 0),
        Prize("prize_eyewear_3Dglasses_white", 1100, 0),
        Prize("prize_eyewear_glasses_rainbow", 750, 0),
        Prize("prize_gags_fakedoodoo", 350, 0),
        Prize("prize_gags_fingertraps", 275, 0),
        Prize("prize_gags_foamfinger_number1", 595, 0),
        Prize("prize_gags_windupteeth", 450, 0),
        Prize("prize_jewelry_jellybracelet_hot", 195, 0),
        Prize("prize_jewelry_jellybracelet_neon", 195, 0),
        Prize("prize_jewlery_rainbow_bracelet", 225, 0),
        Prize("prize_misc_goldtrophy_cup", 0, 10000),
        Prize("prize_misc_jumpingrope_classic", 995, 0),
        Prize("prize_misc_jumpingrope_sport", 795, 0),
        Prize("prize_misc_laserpointer_doublebutton", 495, 0),
        Prize("prize_misc_laserpointer_singlebutton", 395, 0),
        Prize("prize_toys_footbag_rainbow", 295, 0),
        Prize("prize_toys_frisbee_blue", 495, 0),
        Prize("prize_toys_frisbee_green", 495, 0),
        Prize("prize_toys_frisbee_red", 0, 600),
        Prize("prize_toys_plasticdinosaur_blue", 695, 0),
        Prize("prize_toys_plasticdinosaur_brown", 695, 0),
        Prize("prize_toys_plasticsoldier_paratrooper", 125, 0),
        Prize("prize_toys_rubberducky_white", 695, 0),
        Prize("prize_toys_rubberducky_yellow", 595, 0),
        Prize("prize_toys_scarfbear_blue", 795, 0),
        Prize("prize_toys_scarfbear_brown", 795, 0),
        Prize("prize_toys_scarfbear_green", 0, 7500),
        Prize("prize_toys_scarfbear_purple", 795, 0),
        Prize("prize_toys_scarfbear_red", 795, 0),
        Prize("prize_toys_toycar_convertible_gold", 395, 0),
        Prize("prize_pirate_accessories_compass", 575, 0),
        Prize("prize_pirate_accessories_flask", 425, 0),
        Prize("prize_pirate_accessories_telescope", 675, 0),
        Prize("prize_pirate_accessories_treasuremap", 1795, 0),
        Prize("prize_pirate_clothing_bandana_black", 175, 0),
        Prize("prize_pirate_clothing_bandana_red", 175, 0),
        Prize("prize_pirate_clothing_eyepatch_fancy", 375, 0),
        Prize("prize_pirate_clothing_eyepatch_standard", 295, 0),
        Prize("prize_pirate_clothing_hat_blackbeard", 325, 0),
        Prize("prize_pirate_clothing_hat_caribbean", 275, 0),
        Prize("prize_pirate_clothing_hat_governor", 375, 0),
        Prize("prize_pirate_footwear_boots_black", 295, 0),
        Prize("prize_pirate_footwear_boots_brown", 325, 0),
        Prize("prize_pirate_footwear_pegleg", 195, 0),
        Prize("prize_pirate_ship_anchor", 375, 0),
        Prize("prize_pirate_ship_cannon", 1125, 0),
        Prize("prize_pirate_ship_wheel", 225, 0),
        Prize("prize_pirate_treasure_chest", 850, 0),
        Prize("prize_pirate_treasure_chest_fancy", 1075, 0),
        Prize("prize_pirate_treasure_coins", 150, 0),
        Prize("prize_pirate_treasure_trunk", 350, 0),
        Prize("prize_pirate_weapons_cannonball", 150, 0),
        Prize("prize_pirate_weapons_cannonball_stack", 650, 0),
        Prize("prize_pirate_weapons_cutlass", 325, 0),
        Prize("prize_pirate_weapons_flintlick_fancy", 725, 0),
        Prize("prize_pirate_weapons_flintlick_standard", 575, 0),
        Prize("prize_pirate_weapons_grenadoes", 250, 0),
        Prize("prize_pirate_weapons_hookhand", 475, 0),
        Prize("prize_pirate_weapons_hookhand_fancy", 625, 0),
    };
    // The free-tickets row has a themeId and is passed over, so no title is looked up for it.
    for (PrizeInfo& p : _prizes)
        if (p.themeId.empty()) p.title = Catalogue::Game().PrizeTitle(p.name);
}

void PrizesManager::BuildRewards() {
    // Pairs of games and tickets: {10, 25} pays 25 tickets at 10 games.
    static constexpr Milestone MILESTONES[] = {
        {10, 25}, {50, 50}, {200, 75}, {300, 25}, {400, 50},
        {500, 75}, {700, 25}, {800, 50}, {900, 75}, {1250, 50},
        {1500, 75}, {1750, 100}, {2000, 50}, {2500, 75}, {2750, 100},
        {3000, 75}, {3250, 100}, {3500, 125}, {4000, 75}, {4250, 100},
        {4500, 125}, {4750, 75}, {5000, 100}, {5250, 125}, {5750, 75},
        {6000, 100}, {6250, 125}, {6500, 75}, {6750, 100}, {7000, 75},
        {7250, 100}, {7750, 125}, {8000, 150}, {8250, 100}, {8500, 125},
        {8750, 150}, {9000, 100}, {9250, 125}, {9500, 150}, {9750, 100},
    };
    _ticketMilestones.clear();
    for (const Milestone& m : MILESTONES) _ticketMilestones.emplace_back(TICKETS, "", "", m.tickets, m.games);

    // The reward list shares the catalogue's own records, so it is built once the arrays are final.
    _rewards.clear();
    // Pointers are taken only now that _ticketMilestones is full, since a vector that grows may
    // move its elements and leave earlier pointers dangling.
    for (const PrizeInfo& p : _ticketMilestones) _rewards.push_back(&p);
    // Only balls and prizes with a games count join the milestones. Tables are not looked at, so a
    // games count on a table would not make it a reward.
    for (const PrizeInfo& p : _balls)
        if (p.gamesPlayed >= 1) _rewards.push_back(&p);
    for (const PrizeInfo& p : _prizes)
        if (p.gamesPlayed >= 1) _rewards.push_back(&p);
    // GetNextReward relies on the ascending order: it takes the first match and uses the last
    // entry as the cycle length. On equal counts the stable sort keeps the order of insertion,
    // milestone before ball before prize.
    std::stable_sort(_rewards.begin(), _rewards.end(),
                     [](const PrizeInfo* a, const PrizeInfo* b) { return SortByGamesPlayed(*a, *b) < 0; });
}

// Two comparisons instead of a subtraction, so no pair of counts can overflow: 10 against 25 gives
// 0 - 1 = -1.
int PrizesManager::SortByGamesPlayed(const PrizeInfo& prize1, const PrizeInfo& prize2) {
    return (prize1.gamesPlayed > prize2.gamesPlayed) - (prize1.gamesPlayed < prize2.gamesPlayed);
}

// Splits the count into whole cycles and a remainder, then takes the first reward above the
// remainder. Leaving balls aside, the cycle is the gold trophy's 10000 games. At 12200 games that
// gives cycles 1 and rem 2200; the goatee at 2250 is skipped as an item, and the 2500 milestone is
// returned as due at 12500.
std::optional<PrizeInfo> PrizesManager::GetNextReward(int gamesPlayed) const {
    // Also the answer before Start has run; back() on an empty vector would be undefined.
    if (_rewards.empty()) return std::nullopt;
    // Every reward has a count of at least 1, so the division below is never by zero.
    const int32_t period = _rewards.back()->gamesPlayed;
    const int32_t cycles = gamesPlayed / period;
    // An exact multiple leaves 0 and opens the next cycle: with a period of 10000, 10000 games
    // leads to the first milestone, due at 10010.
    const int32_t rem = gamesPlayed - cycles * period;
    for (const PrizeInfo* p : _rewards) {
        // After the first cycle only ticket milestones come round again: an item is awarded once.
        if (p->gamesPlayed <= rem || (cycles >= 1 && p->numTickets == 0)) continue;
        // Past the last cycle an int can count, the milestone stays at the top of the range.
        const int64_t at = static_cast<int64_t>(cycles) * period + p->gamesPlayed;
        // A fresh record, because the due count must not be written into the shared catalogue
        // entry. The title is not a constructor argument and is copied by hand.
        PrizeInfo due(p->name, p->icon, p->themeId, p->numTickets,
                      static_cast<int32_t>(std::min<int64_t>(at, std::numeric_limits<int32_t>::max())));
        due.title = p->title;
        return due;
    }
    // Reached in later cycles once only items are left: with a period of 10000, 19800 games leaves
    // 9800, past the last milestone at 9750.
    return std::nullopt;
}

}  // namespace pellark
