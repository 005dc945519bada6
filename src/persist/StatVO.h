#pragma once
#include <cstdint>

namespace pellark {

// The player's counters in the save record.
struct StatVO {
    int32_t tickets = 0;
    int32_t gamesplayed = 0;
    int32_t highscore = 0;

    bool operator==(const StatVO&) const = default;
};

}  // namespace pellark
