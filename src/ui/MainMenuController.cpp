/*
 * Brings the main menu panel in and turns its presses into calls on the parent FE, GameFlow and
 * the loader. LoadAssets fills the presenter pointer and wires the handlers; until then Setup and
 * SetAudioToggle return without effect. UnloadAssets undoes both, so a later LoadAssets starts
 * from an empty wiring. The FE pointer comes from Awake, and handlers that need it check it first.
 */
#include "ui/MainMenuController.h"

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "online/GooglePlay.h"
#include "online/ICloud.h"
#include "persist/SaveLoadManager.h"
#include "platform/NativeSide.h"
#include "ui/FE.h"
#include "ui/MainMenuViewPresenter.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
}  // namespace

void MainMenuController::Awake() { _fe = gameObject().GetComponentInParent<FE>(); }

void MainMenuController::OnDestroy() { _wiring.DisconnectAll(); }

ViewPresenter* MainMenuController::GetViewPresenter() const { return _mainMenuViewPresenter; }

engine::Routine MainMenuController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL_PATH, _mainMenuViewPresenter, ScreenLoader::Place::Behind);
    MainMenuViewPresenter* p = _mainMenuViewPresenter;
    // The load can end with no presenter, in which case nothing is wired.
    if (!p) co_return;
    _wiring.Connect(p->PlayButton, this, &MainMenuController::Play);
    _wiring.Connect(p->PrizesButton, this, &MainMenuController::Prizes);
    _wiring.Connect(p->RateButton, this, &MainMenuController::RateGame);
    _wiring.Connect(p->InfoToggle, this, &MainMenuController::ToggleInfo);
    _wiring.Connect(p->AudioToggle, this, &MainMenuController::ToggleAudio);
    _wiring.Connect(p->SocialGooglePlayButton, this, &MainMenuController::Social);
    // This follows the wiring, so a change notice raised by setting the toggle reaches
    // ToggleAudio, which clicks only in the FE state.
    SetAudioToggle();
}

void MainMenuController::UnloadAssets() {
    if (!_mainMenuViewPresenter) return;
    // The handlers are cut before the pointer is dropped, while the widgets they hang on can still
    // be reached.
    _wiring.DisconnectAll();
    _mainMenuViewPresenter = nullptr;
}

void MainMenuController::Setup() {
    MainMenuViewPresenter* p = _mainMenuViewPresenter;
    if (!p) return;
    // Rate shows only when no rated version is stored and the flag is exactly 1. With the flag at
    // 0, or with a stored version and the flag at 1, rated is true and the information toggle
    // takes the slot.
    const bool rated = engine::Prefs::HasKey(GameFlow::RATED_GAME_VERSION) ||
                       engine::Prefs::GetInt(GameFlow::SHOW_MAINMENU_RATEGAME) != 1;
    if (p->InfoToggle) p->InfoToggle->Show(rated);
    if (p->RateButton) p->RateButton->Show(!rated);
}

void MainMenuController::SetAudioToggle() {
    if (_mainMenuViewPresenter && _mainMenuViewPresenter->AudioToggle)
        _mainMenuViewPresenter->AudioToggle->SetIsOn(GameFlow::IsAudioEnabled());
}

void MainMenuController::Play(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->Back();
    // A missing manager or an absent result skips the cloud copy, but the game still loads.
    if (SaveLoadManager* save = SaveLoadManager::instance())
        if (auto data = save->GetEncryptedData("")) ICloud::Save(*data);
    if (LoadManager::instance) LoadManager::instance->LoadGame();
}

void MainMenuController::Prizes(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->ShowPrizes();
}

void MainMenuController::RateGame(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_fe) _fe->ShowRateGame();
}

void MainMenuController::ToggleInfo(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (!_fe || !_mainMenuViewPresenter || !_mainMenuViewPresenter->InfoToggle) return;
    // The toggle's state is read as it stands after the press: on opens the overlay, off closes
    // it.
    if (_mainMenuViewPresenter->InfoToggle->IsOn()) _fe->ShowMainMenuInfoOverlay();
    else _fe->OverlaysBack();
}

void MainMenuController::ToggleAudio(const void*, const engine::EventArgs&) {
    if (!_mainMenuViewPresenter || !_mainMenuViewPresenter->AudioToggle || !GameFlow::instance) return;
    if (!_mainMenuViewPresenter->AudioToggle->IsOn()) {
        GameFlow::instance->EnableAudio(false);
        return;
    }
    GameFlow::instance->EnableAudio(true);
    // While loading the toggle is only being set to the stored switch: no click for that.
    if (GameStateManager::GetGameState() == GAME_STATE::FE) GameFlow::instance->PlaySelectSfx();
}

void MainMenuController::Social(const void*, const engine::EventArgs&) {
    PlaySelect();
    GooglePlay::ShowWindow();
}

}  // namespace pellark
