#pragma once
#include <map>
#include <string>

#include "persist/DateTime.h"
#include "persist/StatVO.h"

namespace pellark {

// The save record: account text, creation date, counters and an ownership flag per catalogue id.
class GameDataVO {
public:
    // Carried from the file to the next write; the game never sets it.
    std::string primaryAccount;
    // The minimum date until the server's time sets it.
    DateTime accountCreationDate;
    StatVO stats;
    std::map<std::string, bool> items;

    void AddItem(const std::string& key, bool val) { items[key] = val; }
    bool GetItemState(const std::string& key) const {
        auto it = items.find(key);
        return it != items.end() && it->second;
    }
};

}  // namespace pellark
