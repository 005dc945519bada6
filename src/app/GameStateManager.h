#pragma once
#include "engine/ui/UINavigation.h"

namespace pellark {

// What is on screen, held once for the whole application.
enum class GAME_STATE {
    LOAD = 0,
    FE = 1,
    PAUSE = 2,
    GP_MENU = 3,
    GAME = 4,
    GAME_OVER = 5,
    GAME_OVER_REWARD = 6,
    PRIZES = 7,  // only as an argument of LoadManager::LoadFE
    RESERVED_8 = 8,
    RESERVED_9 = 9,
};

const char* GameStateName(GAME_STATE state);

class GameStateManager {
public:
    static GAME_STATE GetGameState() { return myGameState; }
    // The arrow keys walk the menus except while a game runs, when they tilt the table.
    static void SetGameState(GAME_STATE state) {
        myGameState = state;
        engine::UINavigation::SetEnabled(state != GAME_STATE::GAME);
    }

private:
    static inline GAME_STATE myGameState = GAME_STATE::LOAD;
};

}  // namespace pellark
