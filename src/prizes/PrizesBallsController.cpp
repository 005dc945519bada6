/*
 * Sets up the common item list for balls: catalogue getter, preference key, id prefix, analytics
 * screen name and panel path.
 */
#include "prizes/PrizesBallsController.h"

#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {

PrizesBallsController::PrizesBallsController()
    : PrizesItemsController(&PrizesManager::GetBallsInfo, PlayerPrefsManager::BALL_TEXTURE, PrizeInfo::BALL_PREFIX,
                            "Prizes Balls Menu", "UI/Classic/Panel_PrizesBalls") {}

}  // namespace pellark
