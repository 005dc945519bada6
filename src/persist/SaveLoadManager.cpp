#include "persist/SaveLoadManager.h"

#include "engine/core/GameObject.h"

namespace pellark {

SaveLoadManager* SaveLoadManager::instance() {
    if (!instance_) {
        engine::GameObject* obj = engine::GameObject::Create("SaveLoadManager");
        instance_ = obj ? obj->AddComponent<SaveLoadManager>() : nullptr;
    }
    return instance_;
}

void SaveLoadManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

std::string SaveLoadManager::LoadData() { return {}; }

std::string SaveLoadManager::SaveData(const std::string&) { return {}; }

}  // namespace pellark
