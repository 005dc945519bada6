#pragma once
#include "app/GameStateManager.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace pellark {

// The scene loader on "GameEngine": the only place that loads and unloads the front end and the game.
class LoadManager : public engine::Component {
public:
    static inline LoadManager* instance = nullptr;

    bool isLoading = false;
    engine::Notification<> FELoaded;
    engine::Notification<> MainGameLoaded;

    void LoadFE(GAME_STATE gameState);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadFERoutine(GAME_STATE gameState);
};

}  // namespace pellark
