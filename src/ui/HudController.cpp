/*
 * Connects the HUD's buttons to the menus and the replay stop, and keeps its score label in step
 * with the rack. The loader's notification is wired in Awake and the buttons once the panel has
 * loaded. Each table load then moves the score subscription to the new rack, resets the label and
 * switches the panel between play and replay.
 */
#include "ui/HudController.h"

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/LoadManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "persist/PlayerPrefsManager.h"
#include "play/BallManager.h"
#include "prizes/Catalogue.h"
#include "ui/HudViewPresenter.h"
#include "view/NumberFormat.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
}  // namespace

void HudController::Awake() {
    _instance = this;
    _gameAssets = gameObject().GetComponentInParent<GameAssets>();
    if (_gameAssets) _gameAssets->Register(GameAssets::Role::Hud, *this);
    // Wired apart from the buttons, so a table load is heard even while there is no panel;
    // OnMainGameLoaded allows for that.
    if (LoadManager::instance)
        _loaderWiring.Connect(*LoadManager::instance, LoadManager::instance->MainGameLoaded, this,
                              &HudController::OnMainGameLoaded);
}

void HudController::OnDestroy() {
    _wiring.DisconnectAll();
    _loaderWiring.DisconnectAll();
    StopListeningToBallManager();
    // A controller that woke later may have taken the place, and then it is left alone.
    if (_instance == this) _instance = nullptr;
}

engine::Routine HudController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL, _hudViewPresenter);
    // If the panel failed to load, no button is wired and the other methods find a null presenter.
    if (!_hudViewPresenter) co_return;
    _wiring.Connect(_hudViewPresenter->GPButton, this, &HudController::GP);
    _wiring.Connect(_hudViewPresenter->PauseButton, this, &HudController::Pause);
    _wiring.Connect(_hudViewPresenter->StopReplayButton, this, &HudController::StopReplay);
    if (_hudViewPresenter->ScoreText) _hudViewPresenter->ScoreText->Show(false);
}

void HudController::UnloadAssets() {
    if (_hudViewPresenter) {
        // The buttons are disconnected before the pointer to their panel is dropped.
        _wiring.DisconnectAll();
        _hudViewPresenter = nullptr;
    }
    _loaderWiring.DisconnectAll();
    StopListeningToBallManager();
}

ViewPresenter* HudController::GetViewPresenter() const { return _hudViewPresenter; }

// The flag lets load, unload and destroy all call this without unsubscribing twice.
void HudController::StopListeningToBallManager() {
    // The rack's notification outlives each rack, so the old subscription goes before a new one is made.
    if (_listeningToBallManager) BallManager::RegisteredScore.Unsubscribe(this, &HudController::OnRegisteredScore);
    _listeningToBallManager = false;
}

engine::Color HudController::ScoreColor(const std::string& tableTexture) {
    return Catalogue::Game().FindTable(tableTexture).scoreColour;
}

// The rack is subscribed before the panel is checked, so scores are followed even if the panel
// arrives later.
void HudController::OnMainGameLoaded(const void*, const engine::EventArgs&) {
    StopListeningToBallManager();
    engine::GameObject* rack = engine::GameObject::Find("BallManager");
    _ballManager.Reset(rack ? rack->GetComponent<BallManager>() : nullptr);
    if (_ballManager) {
        BallManager::RegisteredScore.Subscribe(this, &HudController::OnRegisteredScore);
        _listeningToBallManager = true;
    }
    if (!_hudViewPresenter) return;
    // Null means a normal game. A watched game brings its own table name, because the player's
    // present table choice may differ from the one it was played on.
    const GameRecord* watching = Replays::Watched();
    _hudViewPresenter->SetReplaying(watching != nullptr);
    if (!_hudViewPresenter->ScoreText) return;
    LabelViewPresenter* label = _hudViewPresenter->ScoreText;
    label->SetColor(ScoreColor(watching ? watching->table
                                        : PlayerPrefsManager::GetSafeString(PlayerPrefsManager::TABLE_TEXTURE)));
    // Hidden and set back to zero, so the last game's score cannot show up when the label is next
    // revealed.
    label->Show(false);
    label->SetText("Score: 0");
}

// The text is updated while the label is hidden too, so it is current whenever it is shown.
void HudController::OnRegisteredScore(const void*, const engine::EventArgs&) {
    if (_hudViewPresenter && _hudViewPresenter->ScoreText)
        _hudViewPresenter->ScoreText->SetText("Score: " + FormatN0(ScoreManager::GetScore()));
}

void HudController::GP(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_gameAssets) _gameAssets->ShowGPMenu();
}

// The button that leads here is visible only during a replay, as SetReplaying arranges.
void HudController::StopReplay(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (Replays::instance) Replays::instance->StopWatching();
}

void HudController::Pause(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (_gameAssets) _gameAssets->ShowPauseMenu();
}

}  // namespace pellark
