#include "app/LoadManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(LoadManager);

void LoadManager::Awake() { instance = this; }

void LoadManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadManager::LoadFE(GAME_STATE gameState) {
    if (isLoading) return;
    isLoading = true;
    GameStateManager::SetGameState(GAME_STATE::LOAD);
    StartRoutine(LoadFERoutine(gameState));
}

engine::Routine LoadManager::LoadFERoutine(GAME_STATE) {
    co_await engine::NextFrame();
    auto& scenes = engine::World::Current().scenes();
    if (!scenes.IsLoaded("FE")) co_await scenes.LoadSceneAdditiveAsync("FE");
    GameStateManager::SetGameState(GAME_STATE::FE);
    isLoading = false;
    FELoaded.Raise(this);
}

}  // namespace pellark
