#include "prizes/PrizesOverlayController.h"

#include "app/GameFlow.h"
#include "prizes/PrizesOverlayViewPresenter.h"
#include "app/FrontEnd.h"
#include "view/ScreenLoader.h"

namespace pellark {

void PrizesOverlayController::Awake() { _fe = gameObject().GetComponentInParent<FrontEnd>(); }

void PrizesOverlayController::OnDestroy() { _wiring.DisconnectAll(); }

ViewPresenter* PrizesOverlayController::GetViewPresenter() const { return _prizesOverlayViewPresenter; }

engine::Routine PrizesOverlayController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL_PATH, _prizesOverlayViewPresenter);
    if (_prizesOverlayViewPresenter)
        _wiring.Connect(_prizesOverlayViewPresenter->PrizeButton, this, &PrizesOverlayController::Close);
}

void PrizesOverlayController::UnloadAssets() {
    if (!_prizesOverlayViewPresenter) return;
    _wiring.DisconnectAll();
    // Let go of the last picture shown so it can be released with the unused assets.
    if (_prizesOverlayViewPresenter->IconImage) _prizesOverlayViewPresenter->IconImage->SetSpriteImage({});
    _prizesOverlayViewPresenter = nullptr;
}

void PrizesOverlayController::SetSpriteImage(engine::Sprite sprite, engine::Color tint) {
    if (!_prizesOverlayViewPresenter || !_prizesOverlayViewPresenter->IconImage) return;
    _prizesOverlayViewPresenter->IconImage->SetSpriteImage(std::move(sprite));
    _prizesOverlayViewPresenter->IconImage->SetColor(tint);
}

void PrizesOverlayController::Close(const void*, const engine::EventArgs&) {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
    if (_fe) _fe->OverlaysBack();
}

}  // namespace pellark
