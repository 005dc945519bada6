#pragma once
#include <map>
#include <string>

#include "platform/ServiceSlot.h"

namespace platform {

// The platform's cloud key-value store (iCloud on iOS).
class CloudKeyValueStore : public ServiceSlot<CloudKeyValueStore> {
public:
    virtual ~CloudKeyValueStore() = default;
    virtual int GetInt(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
};

// An in-memory store for tests.
class MemoryCloudKeyValueStore : public CloudKeyValueStore {
public:
    std::map<std::string, int> values;
    int GetInt(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
};

}  // namespace platform
