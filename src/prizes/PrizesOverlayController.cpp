/*
 * Loads the overlay panel and shows an item's icon in it, first as the list had it and then as a
 * larger picture if one exists. _zoomLoad holds the routine that fetches that picture; it is
 * stopped before another icon is set or the panel is let go, so one fetch at most is under way. A
 * tap goes through the wiring to Close, which asks the front end to step back.
 */
#include "prizes/PrizesOverlayController.h"

#include "app/FrontEnd.h"
#include "app/GameFlow.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "prizes/PrizesOverlayViewPresenter.h"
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
    StopRoutine(_zoomLoad);
    _zoomLoad = 0;
    // Let go of the last picture shown so it can be released with the unused assets.
    if (_prizesOverlayViewPresenter->IconImage) _prizesOverlayViewPresenter->IconImage->SetSpriteImage({});
    _prizesOverlayViewPresenter = nullptr;
}

void PrizesOverlayController::SetSpriteImage(engine::Sprite sprite, engine::Color tint) {
    if (!_prizesOverlayViewPresenter || !_prizesOverlayViewPresenter->IconImage) return;
    // An earlier fetch that finished later would otherwise put its picture over the new icon.
    StopRoutine(_zoomLoad);
    _zoomLoad = 0;
    // The list's icon shows at once; a hand-made icon with no larger picture stays as it is.
    std::string zoom = sprite.path + ZOOM_SUFFIX;
    // Worked out before the sprite is moved away below. An empty sprite, which FE passes to clear
    // the picture, has no path and starts no fetch.
    const bool sharper = !sprite.path.empty() && engine::Resources::Exists<engine::Texture>(zoom);
    _prizesOverlayViewPresenter->IconImage->SetSpriteImage(std::move(sprite));
    _prizesOverlayViewPresenter->IconImage->SetColor(tint);
    if (sharper) _zoomLoad = StartRoutine(LoadZoomPicture(std::move(zoom)));
}

engine::Routine PrizesOverlayController::LoadZoomPicture(std::string zoom) {
    auto request = engine::Resources::LoadAsync<engine::Texture>(zoom);
    co_await request;
    _zoomLoad = 0;
    // The panel may have gone during the wait, and a failed load leaves the small icon in place.
    if (request->asset && _prizesOverlayViewPresenter && _prizesOverlayViewPresenter->IconImage)
        _prizesOverlayViewPresenter->IconImage->SetSpriteImage(engine::Sprite{zoom, request->asset});
}

void PrizesOverlayController::Close(const void*, const engine::EventArgs&) {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
    if (_fe) _fe->OverlaysBack();
}

}  // namespace pellark
