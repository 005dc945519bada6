/*
 * Turns a game state into the text that ends the daily report's screen name; the reserved states
 * give bare digits, and a value outside the enumerators passes the switch and gives an empty
 * string.
 */
#include "app/GameStateManager.h"

namespace pellark {

const char* GameStateName(GAME_STATE state) {
    switch (state) {
        case GAME_STATE::LOAD: return "LOAD";
        case GAME_STATE::FE: return "FE";
        case GAME_STATE::PAUSE: return "PAUSE";
        case GAME_STATE::GP_MENU: return "GP_MENU";
        case GAME_STATE::GAME: return "GAME";
        case GAME_STATE::GAME_OVER: return "GAME_OVER";
        case GAME_STATE::GAME_OVER_REWARD: return "GAME_OVER_REWARD";
        case GAME_STATE::PRIZES: return "PRIZES";
        case GAME_STATE::RESERVED_8: return "8";
        case GAME_STATE::RESERVED_9: return "9";
    }
    return "";
}

}  // namespace pellark
