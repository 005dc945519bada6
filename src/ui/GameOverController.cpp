/*
 * Puts a finished game's score, high score and tickets on the panel and counts them up to their
 * final values. OnMainGameLoaded notes the high score to beat and subscribes to the rack; the
 * rack's GameOver then reaches OnGameOver, which starts the count or leaves it pending until
 * OnShown. Update advances the count on each frame and FinishCountUp ends it with values read
 * afresh from ScoreManager. The load has to be handled before play starts, or the noted high score
 * could already be the new one.
 */
#include "ui/GameOverController.h"

#include <algorithm>
#include <string>

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "online/AdInterstitial.h"
#include "online/Analytics.h"
#include "online/FacebookHandler.h"
#include "online/GooglePlay.h"
#include "persist/PlayerPrefsManager.h"
#include "play/BallManager.h"
#include "ui/GameOverViewPresenter.h"
#include "view/NumberFormat.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
void SetText(LabelViewPresenter* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

// The base runs first because it looks up _gameAssets, which the registration below needs.
void GameOverController::Awake() {
    GameController::Awake();
    _instance = this;
    if (_gameAssets) _gameAssets->Register(GameAssets::Role::GameOver, *this);
}

void GameOverController::OnShown(GAME_STATE state) {
    if (state != GAME_STATE::GAME_OVER) return;
    HandleMultiplier();
    if (_gameOverViewPresenter)
        _gameOverViewPresenter->ShowWatchBest(Replays::instance && Replays::instance->KeptThisGame());
    // When the rack shows this screen before raising GameOver, nothing is pending yet and
    // OnGameOver starts the count itself.
    if (_countUpPending) StartCountUp();
}

void GameOverController::OnDestroy() {
    GameController::OnDestroy();
    _wiring.DisconnectAll();
    StopListeningToBallManager();
    // Cleared only if it still points here, so a controller that woke later keeps its place.
    if (_instance == this) _instance = nullptr;
}

engine::Routine GameOverController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL, _gameOverViewPresenter);
    if (!_gameOverViewPresenter) co_return;
    GameOverViewPresenter* p = _gameOverViewPresenter;
    // MainMenu and Restart are members of the base, so the receiver is passed as the base type to
    // match their member pointers.
    auto* self = static_cast<GameController*>(this);
    _wiring.Connect(p->MainMenuButton, self, &GameController::MainMenu);
    _wiring.Connect(p->RestartButton, self, &GameController::Restart);
    _wiring.Connect(p->FacebookButton, this, &GameOverController::Facebook);
    _wiring.Connect(p->GooglePlayButton, this, &GameOverController::GooglePlayHandler);
    _wiring.Connect(p->WatchBestButton, this, &GameOverController::WatchBest);
    // The ad's notification shares _wiring with the buttons, so DisconnectAll drops it together
    // with them.
    if (AdInterstitial* ads = AdInterstitial::instance)
        _wiring.Connect(*ads, ads->VideoRewarded, this, &GameOverController::OnVideoRewarded);
}

// The loader subscription made by the base stays. A table loaded without a panel still gets its
// GameOver handled, but then OnGameOver only reports the game.
void GameOverController::UnloadAssets() {
    if (_gameOverViewPresenter) {
        _wiring.DisconnectAll();
        _gameOverViewPresenter = nullptr;
    }
    StopListeningToBallManager();
}

ViewPresenter* GameOverController::GetViewPresenter() const { return _gameOverViewPresenter; }

// Called on load, unload and destroy; the flag turns a repeated call into a no-op.
void GameOverController::StopListeningToBallManager() {
    // The rack's notification outlives each rack, so the old subscription goes before a new one is made.
    if (_listeningToBallManager) BallManager::GameOver.Unsubscribe(this, &GameOverController::OnGameOver);
    _listeningToBallManager = false;
}

// The base subscribes its own virtual handler in Start, and the call lands here. A count left from
// the last game is dropped before anything else, so it cannot run on into the new one.
void GameOverController::OnMainGameLoaded(const void*, const engine::EventArgs&) {
    _countUp.Stop();
    _countUpPending = false;
    // Negative means the ribbon has not appeared yet; from zero up it is the seconds since it did.
    _highScoreShownFor = -1;
    _highScoreAtStart = ScoreManager::GetHighScore();
    if (_gameOverViewPresenter && _gameOverViewPresenter->NewHighScoreImage)
        _gameOverViewPresenter->NewHighScoreImage->Show(false);
    StopListeningToBallManager();
    engine::GameObject* rack = engine::GameObject::Find("BallManager");
    _ballManager.Reset(rack ? rack->GetComponent<BallManager>() : nullptr);
    if (!_ballManager) return;
    BallManager::GameOver.Subscribe(this, &GameOverController::OnGameOver);
    _listeningToBallManager = true;
}

// Each widget is tested by itself, so a panel that lacks one still shows the others.
void GameOverController::HandleMultiplier() {
    GameOverViewPresenter* p = _gameOverViewPresenter;
    if (!p) return;
    if (p->MultiplierBoxImage) p->MultiplierBoxImage->Show(true);
    if (p->MultiplierXText) p->MultiplierXText->Show(true);
    if (p->MultiplierText) {
        p->MultiplierText->Show(true);
        p->MultiplierText->SetText(std::to_string(BallManager::kTicketMultiplier));
    }
    if (p->MultiplierDataText) {
        p->MultiplierDataText->Show(true);
        p->MultiplierDataText->SetText(FormatN0(ScoreManager::GetCurrentGameTickets()));
    }
}

void GameOverController::SetNumTotalTickets() {
    if (_gameOverViewPresenter) SetText(_gameOverViewPresenter->TotalTicketsDataText, FormatN0(ScoreManager::GetTickets()));
}

// The final values are written first, so the labels are right even before the count's first step.
// Without a panel nothing is left pending, which keeps IsCountingUp from waiting for a screen that
// cannot appear, and the game is still reported.
void GameOverController::OnGameOver(const void*, const engine::EventArgs&) {
    if (GameOverViewPresenter* p = _gameOverViewPresenter) {
        SetText(p->ScoreDataText, FormatN0(ScoreManager::GetScore()));
        SetText(p->HighScoreDataText, FormatN0(ScoreManager::GetHighScore()));
        SetText(p->TicketsDataText, "= " + FormatN0(ScoreManager::GetFinalGameTickets()));
        SetNumTotalTickets();
        // Over a finished game the numbers count up; behind the reward screen they wait for it.
        if (p->IsVisible()) StartCountUp();
        else _countUpPending = true;
    }
    ReportGame();
}

// Passes both the high score from load time and the present one: with an old best of 800 and a
// score of 1,000, the count gets 800 and 1,000. Tickets are read at this moment, so a payout made
// while the count was pending is included.
void GameOverController::StartCountUp() {
    _countUpPending = false;
    _countUp.Start(ScoreManager::GetScore(), _highScoreAtStart, ScoreManager::GetHighScore(),
                   ScoreManager::GetFinalGameTickets(), ScoreManager::GetTickets());
}

void GameOverController::Update() {
    if (!_countUp.running() || !_gameOverViewPresenter) return;
    // Game time is stopped under this screen: the count runs on real time.
    ShowCountUp(_countUp.Advance(engine::Time::unscaledDeltaTime()));
}

// Needs a loaded panel; Update checks for it before calling.
void GameOverController::ShowCountUp(const ScoreCountUp::Values& v) {
    GameOverViewPresenter* p = _gameOverViewPresenter;
    if (v.done) {
        FinishCountUp();
    } else {
        SetText(p->ScoreDataText, FormatN0(v.score));
        SetText(p->HighScoreDataText, FormatN0(v.highScore));
        SetText(p->TicketsDataText, "= " + FormatN0(v.tickets));
        SetText(p->TotalTicketsDataText, FormatN0(v.totalTickets));
    }
    if (!v.newHighScore || !p->NewHighScoreImage) return;
    // The ribbon pops in, large first, as the score passes the old best.
    if (_highScoreShownFor < 0) {
        _highScoreShownFor = 0;
        p->NewHighScoreImage->Show(true);
    } else {
        _highScoreShownFor += engine::Time::unscaledDeltaTime();
    }
    // Scale falls in a straight line from 1.6 at 0 s through 1.3 at 0.125 s to 1 at 0.25 s; the
    // max holds it at 1 from then on.
    float pop = 1 + 0.6f * std::max(0.0f, 1 - _highScoreShownFor / 0.25f);
    p->NewHighScoreImage->transform().SetLocalScale({pop, pop, 1});
}

// Ends the count at its last step or early, when a video payout arrives. Reading ScoreManager
// again instead of the count's own targets brings in tickets added since the start.
void GameOverController::FinishCountUp() {
    _countUp.Stop();
    GameOverViewPresenter* p = _gameOverViewPresenter;
    if (!p) return;
    SetText(p->ScoreDataText, FormatN0(ScoreManager::GetScore()));
    SetText(p->HighScoreDataText, FormatN0(ScoreManager::GetHighScore()));
    SetText(p->TicketsDataText, "= " + FormatN0(ScoreManager::GetFinalGameTickets()));
    SetNumTotalTickets();
    // A count cut short may not have reached the old best yet, so the ribbon is put up here
    // directly at its normal size.
    if (!p->NewHighScoreImage || !_countUp.beatsHighScore()) return;
    p->NewHighScoreImage->Show(true);
    p->NewHighScoreImage->transform().SetLocalScale({1, 1, 1});
}

// Screen names exist for the two phone platforms only; elsewhere the properties, metrics and event
// go out without one.
void GameOverController::ReportGame() const {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Analytics::TrackScreen("[Android] PLK - GameOverScreen");
    else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - GameOverScreen");
    Analytics::SetUserProperty(Analytics::DIMENSION::GAMES_PLAYED, std::to_string(ScoreManager::GetGamesPlayed()));
    Analytics::SetUserProperty(Analytics::DIMENSION::TABLE, PlayerPrefsManager::GetSafeString(PlayerPrefsManager::TABLE_TEXTURE));
    Analytics::SetUserProperty(Analytics::DIMENSION::BALL, PlayerPrefsManager::GetSafeString(PlayerPrefsManager::BALL_TEXTURE));
    Analytics::SetCustomMetric(Analytics::METRIC::SCORE, std::to_string(ScoreManager::GetScore()));
    // The same figure as the multiplier line shows, not the final tickets written after the "= ".
    Analytics::SetCustomMetric(Analytics::METRIC::TICKETS, std::to_string(ScoreManager::GetCurrentGameTickets()));
    Analytics::LogEvent("Game", "Complete", "", 0);
}

// With no count running, refreshing the total is enough; a pending count picks up the new total
// when it starts.
void GameOverController::OnVideoRewarded(const void*, const engine::EventArgs&) {
    // A payout during the count: the count would end on the old total.
    if (_countUp.running()) FinishCountUp();
    SetNumTotalTickets();
}

void GameOverController::Facebook(const void*, const engine::EventArgs&) {
    PlaySelect();
    FacebookHandler::ShowWindow();
}

void GameOverController::WatchBest(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (Replays::instance) Replays::instance->WatchBest();
}

void GameOverController::GooglePlayHandler(const void*, const engine::EventArgs&) {
    PlaySelect();
    GooglePlay::ShowWindow();
}

}  // namespace pellark
