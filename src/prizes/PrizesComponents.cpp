/*
 * Registers the component types of the prize screens and the prize catalogue in one function, so
 * that scene data can name them.
 */
#include "prizes/PrizesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "prizes/GPController.h"
#include "prizes/GPViewPresenter.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesBallsViewPresenter.h"
#include "prizes/PrizesController.h"
#include "prizes/PrizesItemsViewPresenter.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "prizes/PrizesManager.h"
#include "prizes/PrizesOverlayController.h"
#include "prizes/PrizesOverlayViewPresenter.h"
#include "prizes/PrizesPrizesController.h"
#include "prizes/PrizesPrizesViewPresenter.h"
#include "prizes/PrizesTablesController.h"
#include "prizes/PrizesTablesViewPresenter.h"
#include "prizes/PrizesViewPresenter.h"

namespace pellark {

// A prize component that scene data is to name needs its own line here along with its include.
// PrizesItemsController has no entry: its constructor is protected, so it exists only as part of
// subclasses such as PrizesBallsController, which is registered itself.
void RegisterPrizesComponents() {
    ENGINE_COMPONENT_TYPE(GPController);
    ENGINE_COMPONENT_TYPE(GPViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesBallsController);
    ENGINE_COMPONENT_TYPE(PrizesBallsViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesController);
    // The common list panel is registered under its own name as well as through
    // PrizesBallsViewPresenter, which derives from it without adding anything.
    ENGINE_COMPONENT_TYPE(PrizesItemsViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesListCellController);
    ENGINE_COMPONENT_TYPE(PrizesListCellViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesManager);
    ENGINE_COMPONENT_TYPE(PrizesOverlayController);
    ENGINE_COMPONENT_TYPE(PrizesOverlayViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesPrizesController);
    ENGINE_COMPONENT_TYPE(PrizesPrizesViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesTablesController);
    ENGINE_COMPONENT_TYPE(PrizesTablesViewPresenter);
    ENGINE_COMPONENT_TYPE(PrizesViewPresenter);
}

}  // namespace pellark
