#include "ui/RateGameController.h"

#include "app/GameFlow.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "pellark/BuildSettings.h"
#include "platform/UrlOpener.h"
#include "ui/RateGameViewPresenter.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
}  // namespace

engine::Routine RateGameController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL, _rateGameViewPresenter, ScreenLoader::Place::Behind);
    if (!_rateGameViewPresenter) co_return;
    _wiring.Connect(_rateGameViewPresenter->RateButton, this, &RateGameController::RateGame);
    _wiring.Connect(_rateGameViewPresenter->RateButton, this, &RateGameController::Back);
    _wiring.Connect(_rateGameViewPresenter->NoButton, this, &RateGameController::Back);
}

void RateGameController::UnloadAssets() {
    if (!_rateGameViewPresenter) return;
    _wiring.DisconnectAll();
    _rateGameViewPresenter = nullptr;
}

ViewPresenter* RateGameController::GetViewPresenter() const { return _rateGameViewPresenter; }

void RateGameController::RateGame(const void*, const engine::EventArgs&) {
    PlaySelect();
    // Its mere presence ends every later prompt, whatever version wrote it.
    engine::Prefs::SetString(GameFlow::RATED_GAME_VERSION, GameFlow::appVersion);
    // Android opens the store page of the game, and the Linux desktop its web form in the browser; the
    // iOS rating prompt is the native side's and asks nothing of the game; elsewhere there is no store.
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        platform::UrlOpener::Open(build::STORE_URL_ANDROID);
    else if (engine::Application::platform() == engine::RuntimePlatform::LinuxPlayer)
        platform::UrlOpener::Open(build::STORE_URL_WEB);
}

void RateGameController::Back(const void*, const engine::EventArgs&) { PlaySelect(); }

}  // namespace pellark
