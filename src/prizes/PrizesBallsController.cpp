/*
 * Sets up the shared item-list controller for balls by passing it the catalogue getter, preference
 * key, id prefix, screen name and panel path; the behaviour is the base's.
 */
#include "prizes/PrizesBallsController.h"

#include "engine/core/ComponentRegistry.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesBallsController);

PrizesBallsController::PrizesBallsController()
    : PrizesItemsController(&PrizesManager::GetBallsInfo, PlayerPrefsManager::BALL_TEXTURE, PrizeInfo::BALL_PREFIX,
                            "Prizes Balls Menu", "UI/Classic/Panel_PrizesBalls") {}

}  // namespace pellark
