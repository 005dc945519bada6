#include "persist/PlayerPrefsManager.h"

#include "engine/prefs/Prefs.h"

namespace pellark {

void PlayerPrefsManager::SetSafeInt(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }
int PlayerPrefsManager::GetSafeInt(const std::string& key) { return engine::Prefs::GetInt(key); }
void PlayerPrefsManager::SetSafeString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
}
std::string PlayerPrefsManager::GetSafeString(const std::string& key) { return engine::Prefs::GetString(key); }

}  // namespace pellark
