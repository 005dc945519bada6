#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "persist/StatVO.h"

namespace pellark {

// The save record: account text, creation date, counters and an ownership flag per catalogue id.
class GameDataVO {
public:
    std::string primaryAccount;
    // Date in the save file's 64-bit form (ticks with the kind in the top two bits); 0 = not yet known.
    int64_t accountCreationDate = 0;
    StatVO stats;
    std::map<std::string, bool> items;

    void AddItem(const std::string& key, bool val) { items[key] = val; }
    bool GetItemState(const std::string& key) const {
        auto it = items.find(key);
        return it != items.end() && it->second;
    }
};

}  // namespace pellark
