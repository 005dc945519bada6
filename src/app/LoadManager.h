#pragma once
#include <string>

#include "app/GameStateManager.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace pellark {

// The scene loader on "GameEngine": the only place that loads and unloads the front end, the in-game
// screens and the table, behind the loading screen.
class LoadManager : public engine::Component {
public:
    static inline LoadManager* instance = nullptr;

    bool isLoading = false;
    engine::Notification<> FELoaded;
    // Raised when a game scene has loaded, before MainGameLoaded: its camera takes its first place.
    engine::Notification<> GameSceneLoaded;
    engine::Notification<> MainGameLoaded;

    void LoadFE(GAME_STATE gameState);
    void LoadGame();
    void ReloadGame2();
    engine::Routine LoadPrizesBalls();
    engine::Routine LoadPrizesTables();
    engine::Routine LoadPrizesPrizes();
    engine::Routine UnloadScene(std::string sceneName);

    void Awake() override;
    void OnDestroy() override;

private:
    enum class IconSet { Balls, Tables, Prizes };
    void BeginLoad();
    void EndLoad();
    engine::Routine LoadFERoutine(GAME_STATE gameState);
    engine::Routine LoadGameRoutine();
    engine::Routine LoadIconSet(IconSet set);
};

}  // namespace pellark
