/*
 * Sets up the common item-list controller for tables with their catalogue getter, preference key,
 * name prefix and panel path.
 */
#include "prizes/PrizesTablesController.h"

#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {

PrizesTablesController::PrizesTablesController()
    : PrizesItemsController(&PrizesManager::GetTablesInfo, PlayerPrefsManager::TABLE_TEXTURE, PrizeInfo::TABLE_PREFIX,
                            "Prizes Tables Menu", "UI/Classic/Panel_PrizesTables") {}

}  // namespace pellark
