/*
 * Runs the pause panel: leaving it for the table, the main menu, a restart or the prizes, and
 * changing sensitivity, sound and tilt. Awake registers the controller with the game assets,
 * LoadAssets wires the widgets, and OnMainGameLoaded finds the new table and copies the stored
 * settings into them. Changes then flow the other way, from widget to preference, GameFlow or the
 * live table. The way to the prizes may pass through the rating screen first.
 */
#include "ui/PausedController.h"

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "online/ICloud.h"
#include "persist/SaveLoadManager.h"
#include "play/MainGame.h"
#include "ui/PausedViewPresenter.h"
#include "ui/RateGameGameController.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
constexpr const char* SENSITIVITY = "Sensitivity";

void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
// Tells a player's change from one made by code while a table loads, which must stay silent.
bool Paused() { return GameStateManager::GetGameState() == GAME_STATE::PAUSE; }
}  // namespace

void PausedController::Awake() {
    GameController::Awake();
    _instance = this;
    if (_gameAssets) _gameAssets->Register(GameAssets::Role::Pause, *this);
}

void PausedController::OnDestroy() {
    GameController::OnDestroy();
    _wiring.DisconnectAll();
    // Cleared only if it still points here, so a newer controller keeps its place.
    if (_instance == this) _instance = nullptr;
}

engine::Routine PausedController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL, _pausedViewPresenter);
    if (!_pausedViewPresenter) co_return;
    PausedViewPresenter* p = _pausedViewPresenter;
    _wiring.Connect(p->ResumeButton, this, &PausedController::Resume);
    // MainMenu and Restart are the base class's handlers; the cast makes the object's type match
    // the member pointer.
    _wiring.Connect(p->MainMenuButton, static_cast<GameController*>(this), &GameController::MainMenu);
    _wiring.Connect(p->RestartButton, static_cast<GameController*>(this), &GameController::Restart);
    _wiring.Connect(p->PrizesButton, this, &PausedController::Prizes);
    _wiring.Connect(p->SensitivityScrollBar, this, &PausedController::OnSensitivityChanged);
    _wiring.Connect(p->AudioToggle, this, &PausedController::OnAudioToggled);
    _wiring.Connect(p->TiltToggle, this, &PausedController::OnTiltToggled);
}

void PausedController::UnloadAssets() {
    if (!_pausedViewPresenter) return;
    _wiring.DisconnectAll();
    _pausedViewPresenter = nullptr;
}

ViewPresenter* PausedController::GetViewPresenter() const { return _pausedViewPresenter; }

void PausedController::OnMainGameLoaded(const void*, const engine::EventArgs&) {
    engine::GameObject* game = engine::GameObject::Find("Game");
    // The table is looked up before the panel check, so the reference is renewed, or emptied when
    // no table is found, even while the panel is not loaded.
    _mainGame.Reset(game ? game->GetComponent<MainGame>() : nullptr);
    if (!_pausedViewPresenter) return;
    PausedViewPresenter* p = _pausedViewPresenter;
    // On the very first game the driver has not written its default yet; show the value it will use.
    if (p->SensitivityScrollBar)
        p->SensitivityScrollBar->SetValue(engine::Prefs::GetFloat(SENSITIVITY, DEFAULT_SENSITIVITY));
    if (p->AudioToggle) p->AudioToggle->SetIsOn(GameFlow::IsAudioEnabled());
    if (p->TiltToggle) p->TiltToggle->SetIsOn(MainGame::IsTiltEnabled());
}

void PausedController::Resume(const void*, const engine::EventArgs&) {
    PlaySelect();
    // The state leaves PAUSE before the screen is closed, so whatever Back triggers already sees
    // GAME.
    GameStateManager::SetGameState(GAME_STATE::GAME);
    if (_gameAssets) _gameAssets->Back();
}

void PausedController::Prizes(const void* sender, const engine::EventArgs& args) {
    PlaySelect();
    // With no rating to offer, time runs again and the prizes open at once. Otherwise GoToPrizes
    // is hung on the closing of the rating screen and runs from there.
    if (!OfferRateGame()) {
        engine::Time::SetTimeScale(1);
        GoToPrizes(sender, args);
        return;
    }
    _rateGameController->AddCloseRateGameHandler(this, &PausedController::GoToPrizes);
    ShowRateGameOverScreen();
}

void PausedController::GoToPrizes(const void*, const engine::EventArgs&) {
    // The handler serves one closing only; left in place, a later closing of the rating screen
    // would lead to the prizes again.
    if (_rateGameController) _rateGameController->RemoveCloseRateGameHandler(this, &PausedController::GoToPrizes);
    ICloud::Save(SaveLoadManager::instance()->GetEncryptedData("").value_or(""));
    if (GameFlow::instance) GameFlow::instance->SaveGameData();
    // The in-game screens are left before the front end is asked for, which opens in the PRIZES
    // state.
    LeaveInGameScreens();
    if (LoadManager::instance) LoadManager::instance->LoadFE(GAME_STATE::PRIZES);
}

void PausedController::OnSensitivityChanged(const void*, const FloatEventArgs& args) {
    // The preference is written whether or not a table is alive; a live one also takes the value
    // at once, without waiting for the next load.
    engine::Prefs::SetFloat(SENSITIVITY, args.Value);
    if (MainGame* game = _mainGame.get()) game->SetSensitivityValue(args.Value);
}

void PausedController::OnAudioToggled(const void*, const engine::EventArgs&) {
    // A missing panel or toggle counts as off.
    bool on = _pausedViewPresenter && _pausedViewPresenter->AudioToggle && _pausedViewPresenter->AudioToggle->IsOn();
    if (!GameFlow::instance) return;
    if (!on) {
        GameFlow::instance->EnableAudio(false);
        return;
    }
    // Sound is enabled before the click is requested; switching it off returns above with no
    // click.
    GameFlow::instance->EnableAudio(true);
    if (Paused()) PlaySelect();
}

void PausedController::OnTiltToggled(const void*, const engine::EventArgs&) {
    if (Paused()) PlaySelect();
    bool on = _pausedViewPresenter && _pausedViewPresenter->TiltToggle && _pausedViewPresenter->TiltToggle->IsOn();
    // Tilt goes only to a live table; with none, the change is not passed on.
    if (MainGame* game = _mainGame.get()) game->EnableTilt(on);
}

}  // namespace pellark
