#pragma once
#include <string>

namespace pellark {

// Preference entries with a tamper check stored beside them under key + "XYZ".
class PlayerPrefsManager {
public:
    static void SetSafeInt(const std::string& key, int value);
    static int GetSafeInt(const std::string& key);
    static void SetSafeString(const std::string& key, const std::string& value);
    static std::string GetSafeString(const std::string& key);
};

}  // namespace pellark
