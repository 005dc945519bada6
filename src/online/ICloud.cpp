/*
 * Reads numbers from the iOS cloud key-value store; a missing store gives 0, which GetValueBool
 * turns into false, and Save does nothing.
 */
#include "online/ICloud.h"

#include "engine/core/Application.h"
#include "platform/CloudKeyValueStore.h"

namespace pellark {

void ICloud::Save(const std::string&) {}

bool ICloud::GetValueBool(const std::string& key) { return GetValue(key) != 0; }

int ICloud::GetValue(const std::string& key) {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return 0;
    auto* store = platform::CloudKeyValueStore::Current();
    return store ? store->GetInt(key) : 0;
}

}  // namespace pellark
