/*
 * Configures the shared item list for prizes purely through constructor arguments: catalogue
 * getter, preference key, name prefix and panel path. It adds no behaviour itself.
 */
#include "prizes/PrizesPrizesController.h"

#include "engine/core/ComponentRegistry.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesPrizesController);

PrizesPrizesController::PrizesPrizesController()
    : PrizesItemsController(&PrizesManager::GetPrizesInfo, PlayerPrefsManager::PRIZE_TEXTURE, PrizeInfo::PRIZE_PREFIX,
                            "Prizes Prizes Menu", "UI/Classic/Panel_PrizesPrizes") {}

}  // namespace pellark
