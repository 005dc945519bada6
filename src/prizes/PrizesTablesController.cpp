/*
 * Configures the shared item list for tables purely through constructor arguments: catalogue
 * getter, preference key, name prefix and panel path. It adds no behaviour itself.
 */
#include "prizes/PrizesTablesController.h"

#include "engine/core/ComponentRegistry.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesManager.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesTablesController);

PrizesTablesController::PrizesTablesController()
    : PrizesItemsController(&PrizesManager::GetTablesInfo, PlayerPrefsManager::TABLE_TEXTURE, PrizeInfo::TABLE_PREFIX,
                            "Prizes Tables Menu", "UI/Classic/Panel_PrizesTables") {}

}  // namespace pellark
