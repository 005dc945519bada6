#include "ui/RateGameFEController.h"

#include "engine/core/GameObject.h"
#include "ui/FE.h"

namespace pellark {

void RateGameFEController::Awake() { _fe = gameObject().GetComponentInParent<FE>(); }

void RateGameFEController::Back(const void* sender, const engine::EventArgs& args) {
    RateGameController::Back(sender, args);
    if (!_fe) return;
    _fe->Back();
    // The rating may have just been given: the menu's slot turns from Rate to the information toggle.
    _fe->MainMenuSetup();
}

}  // namespace pellark
