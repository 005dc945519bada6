#pragma once
#include <string>

namespace pellark {

// The platform's cloud key-value store. Only iOS has one; elsewhere every key reads 0.
class ICloud {
public:
    // The store keeps no copy of the save text: the cloud save of Play Games carries it instead.
    static void Save(const std::string& data);
    static int GetValue(const std::string& key);
    static bool GetValueBool(const std::string& key);
};

}  // namespace pellark
