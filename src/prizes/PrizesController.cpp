/*
 * Runs the prizes menu: LoadAssets brings in the panel and connects its buttons, and each button
 * handler plays the select sound and then passes the request on to the FrontEnd or the ad service.
 * Subscriptions go through one ScreenWiring, which UnloadAssets and OnDestroy both clear. The
 * FrontEnd found in Awake does the navigation, so without one the buttons only make their sound.
 */
#include "prizes/PrizesController.h"

#include "app/GameFlow.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "online/AdInterstitial.h"
#include "online/Analytics.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesPrizesController.h"
#include "prizes/PrizesTablesController.h"
#include "prizes/PrizesViewPresenter.h"
#include "app/FrontEnd.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
// Silent when there is no GameFlow, so the handlers can call it without a check of their own.
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
}  // namespace

void PrizesController::Awake() { _fe = gameObject().GetComponentInParent<FrontEnd>(); }

void PrizesController::OnDestroy() { _wiring.DisconnectAll(); }

ViewPresenter* PrizesController::GetViewPresenter() const { return _prizesViewPresenter; }

// The loader is handed the presenter member, which is tested after the wait: if it is still null
// no button gets connected, but the child controllers are looked up and the ad subscription is
// made all the same.
engine::Routine PrizesController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL_PATH, _prizesViewPresenter, ScreenLoader::Place::Behind);
    if (PrizesViewPresenter* p = _prizesViewPresenter) {
        _wiring.Connect(p->BallsButton, this, &PrizesController::Balls);
        _wiring.Connect(p->TablesButton, this, &PrizesController::Tables);
        _wiring.Connect(p->PrizesButton, this, &PrizesController::Prizes);
        _wiring.Connect(p->FreeTicketsButton, this, &PrizesController::FreeTickets);
        _wiring.Connect(p->MainMenuButton, this, &PrizesController::Back);
    }
    _prizesBallsController = gameObject().GetComponentInChildren<PrizesBallsController>(true);
    _prizesTablesController = gameObject().GetComponentInChildren<PrizesTablesController>(true);
    _prizesPrizesController = gameObject().GetComponentInChildren<PrizesPrizesController>(true);
    // Subscribes only if the ad service exists at this moment; one created later is not picked up
    // until LoadAssets runs again.
    if (AdInterstitial* ads = AdInterstitial::instance)
        _wiring.Connect(*ads, ads->VideoRewarded, this, &PrizesController::OnVideoRewarded);
}

void PrizesController::UnloadAssets() {
    // Every subscription of LoadAssets goes, the tab buttons' too; one whose source is gone is skipped.
    _wiring.DisconnectAll();
    // From here GetViewPresenter answers null until the next LoadAssets.
    _prizesViewPresenter = nullptr;
}

void PrizesController::Balls(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->LoadPrizesBalls();
}

void PrizesController::Tables(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->LoadPrizesTables();
}

void PrizesController::Prizes(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->LoadPrizesPrizes();
}

// The screen view is tracked on Android and iOS only, while the click is logged on every platform,
// even when there is no ad service to show a video. FROM_SCREEN is set before LogEvent, so the
// property already names this menu when the click is recorded.
void PrizesController::FreeTickets(const void*, const engine::EventArgs&) {
    PlaySelect();
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android) Analytics::TrackScreen("[Android] PLK - Prizes Menu");
    else if (platform == engine::RuntimePlatform::IPhonePlayer) Analytics::TrackScreen("[iOS] PLK - Prizes Menu");
    Analytics::SetUserProperty(Analytics::DIMENSION::FROM_SCREEN, "Prizes Menu");
    Analytics::LogEvent("Incentivized_Ads", "Click", "", 0);
    if (AdInterstitial::instance) AdInterstitial::instance->ShowAd(AdInterstitial::LOCATION::FreeTicketsVideo);
}

void PrizesController::Back(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->Back();
}

// Both only have to get the new ticket count drawn at once. Our UI lays itself out afresh in every
// frame it draws and the currency bar holds the number, so there is no stale layout left to force.
void PrizesController::SetNumTickets(int) {}

void PrizesController::OnVideoRewarded(const void*, const engine::EventArgs&) {}

}  // namespace pellark
