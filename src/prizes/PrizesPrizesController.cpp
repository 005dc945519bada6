/*
 * Sets up the common item-list controller for prizes with their catalogue getter, preference key,
 * name prefix and panel path.
 */
#include "prizes/PrizesPrizesController.h"

#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {

PrizesPrizesController::PrizesPrizesController()
    : PrizesItemsController(&PrizesManager::GetPrizesInfo, PlayerPrefsManager::PRIZE_TEXTURE, PrizeInfo::PRIZE_PREFIX,
                            "Prizes Prizes Menu", "UI/Classic/Panel_PrizesPrizes") {}

}  // namespace pellark
