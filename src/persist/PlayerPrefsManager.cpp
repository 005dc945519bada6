/*
 * Stores a preference beside a hash of its value, a salt and its key, and gives the value back on
 * reading while that hash still matches.
 */
#include "persist/PlayerPrefsManager.h"

#include "engine/prefs/Prefs.h"
#include "persist/MD5.h"

namespace pellark {

using engine::Prefs;

// Because the key is hashed too, a value and its check copied together under another key do not
// match there.
std::string PlayerPrefsManager::Check(const std::string& valueText, const std::string& key) {
    return MD5::Md5Sum(valueText + secretKey + key);
}

// A missing check text is empty, and no digest is, so a missing entry never matches.
bool PlayerPrefsManager::Matches(const std::string& check, const std::string& valueText, const std::string& key) {
    return !check.empty() && Check(valueText, key) == check;
}

void PlayerPrefsManager::SetSafeInt(const std::string& key, int value) {
    // The number is hashed as decimal text, the same form GetSafeInt rebuilds from the stored int.
    Prefs::SetString(key + CHECK_SUFFIX, Check(std::to_string(value), key));
    Prefs::SetInt(key, value);
}

int PlayerPrefsManager::GetSafeInt(const std::string& key) {
    std::string check = Prefs::GetString(key + CHECK_SUFFIX);
    int value = Prefs::GetInt(key);
    // A caller cannot tell a stored 0 from a rejected entry.
    return Matches(check, std::to_string(value), key) ? value : 0;
}

void PlayerPrefsManager::SetSafeString(const std::string& key, const std::string& value) {
    Prefs::SetString(key + CHECK_SUFFIX, Check(value, key));
    Prefs::SetString(key, value);
}

std::string PlayerPrefsManager::GetSafeString(const std::string& key) {
    std::string check = Prefs::GetString(key + CHECK_SUFFIX);
    std::string value = Prefs::GetString(key);
    return Matches(check, value, key) ? value : std::string();
}

}  // namespace pellark
