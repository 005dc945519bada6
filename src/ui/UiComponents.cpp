/*
 * Enters the controllers and presenters of the screens in the component registry, so that scene
 * and panel data can name them by type. The macro is given the class itself, so a new component
 * needs both its include above and an entry in the list.
 */
#include "ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/CurrencyBarController.h"
#include "ui/CurrencyBarViewPresenter.h"
#include "ui/FE.h"
#include "ui/GameOverController.h"
#include "ui/GameOverViewPresenter.h"
#include "ui/HudController.h"
#include "ui/HudViewPresenter.h"
#include "ui/InfoOverlayController.h"
#include "ui/InfoOverlayViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"
#include "ui/NativeHandler.h"
#include "ui/PausedController.h"
#include "ui/PausedViewPresenter.h"
#include "ui/RateGameFEController.h"
#include "ui/RateGameGameController.h"
#include "ui/RateGameViewPresenter.h"

namespace pellark {

void RegisterUiComponents() {
    ENGINE_COMPONENT_TYPE(CurrencyBarController);
    ENGINE_COMPONENT_TYPE(CurrencyBarViewPresenter);
    ENGINE_COMPONENT_TYPE(FE);
    ENGINE_COMPONENT_TYPE(GameOverController);
    ENGINE_COMPONENT_TYPE(GameOverViewPresenter);
    ENGINE_COMPONENT_TYPE(HudController);
    ENGINE_COMPONENT_TYPE(HudViewPresenter);
    ENGINE_COMPONENT_TYPE(InfoOverlayController);
    ENGINE_COMPONENT_TYPE(InfoOverlayViewPresenter);
    ENGINE_COMPONENT_TYPE(MainMenuController);
    ENGINE_COMPONENT_TYPE(MainMenuViewPresenter);
    ENGINE_COMPONENT_TYPE(NativeHandler);
    ENGINE_COMPONENT_TYPE(PausedController);
    ENGINE_COMPONENT_TYPE(PausedViewPresenter);
    // The front-end and in-game rate screens are separate entries because they react differently
    // to closing. Their common base, RateGameController, has no entry here.
    ENGINE_COMPONENT_TYPE(RateGameFEController);
    ENGINE_COMPONENT_TYPE(RateGameGameController);
    ENGINE_COMPONENT_TYPE(RateGameViewPresenter);
}

}  // namespace pellark
