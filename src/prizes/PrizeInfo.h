#pragma once
#include <cstdint>
#include <string>

namespace pellark {

// One entry of the prize catalogue: a ball, a table, a prize, or a games-played ticket milestone.
class PrizeInfo {
public:
    // Item ids (the save record's keys) are the list's prefix followed by the entry's name.
    static constexpr const char* BALL_PREFIX = "Ball-";
    static constexpr const char* TABLE_PREFIX = "Table-";
    static constexpr const char* PRIZE_PREFIX = "Prize-";

    std::string name;
    // Resource path of the icon sprite; empty for the free-tickets entries and the ticket milestones.
    std::string icon;
    // "FreeTickets" on the free-tickets entry of each list, empty elsewhere.
    std::string themeId;
    // An item's price, or the tickets a milestone awards.
    int32_t numTickets = 0;
    // The games played that unlock an item, or a milestone's games count.
    int32_t gamesPlayed = 0;
    // What the player reads beside the icon ("Cotton Candy Blue"); empty where a cell shows no name.
    std::string title;

    PrizeInfo() = default;
    PrizeInfo(std::string name, std::string icon, std::string themeId, int32_t numTickets, int32_t gamesPlayed)
        : name(std::move(name)), icon(std::move(icon)), themeId(std::move(themeId)), numTickets(numTickets),
          gamesPlayed(gamesPlayed) {}

    static std::string BallId(const std::string& name) { return BALL_PREFIX + name; }
    static std::string TableId(const std::string& name) { return TABLE_PREFIX + name; }
    static std::string PrizeId(const std::string& name) { return PRIZE_PREFIX + name; }

    bool operator==(const PrizeInfo&) const = default;
};

}  // namespace pellark
