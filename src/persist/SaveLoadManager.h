#pragma once
#include <string>

#include "engine/core/Component.h"
#include "persist/GameDataVO.h"

namespace pellark {

// Owner of the save record and the encrypted file "data.txt".
class SaveLoadManager : public engine::Component {
public:
    // Created on first use on a new object "SaveLoadManager".
    static SaveLoadManager* instance();

    GameDataVO gameData;

    std::string LoadData();
    std::string SaveData(const std::string& xmlstring);

    void OnDestroy() override;

private:
    static inline SaveLoadManager* instance_ = nullptr;
};

}  // namespace pellark
