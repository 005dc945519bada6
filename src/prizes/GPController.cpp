/*
 * Fills one panel with the games-played count and the next reward, and dresses it for whichever of
 * its two menus is shown. LoadAssets brings the panel in, SetData writes the numbers and the icon,
 * and OnShown picks the menu by game state; each menu hides what doesn't fit and rebinds the
 * shared button. _rewardInfo links them: SetData sets it and both menus read it. Loading runs in
 * coroutines, so the presenter can go away during a wait and is tested again before it is used.
 */
#include "prizes/GPController.h"

#include <string>

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "prizes/GPViewPresenter.h"
#include "prizes/PrizesManager.h"
#include "view/NumberFormat.h"
#include "view/ScreenLoader.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
std::optional<PrizeInfo> NextReward(int gamesPlayed) {
    if (!PrizesManager::instance) return std::nullopt;
    return PrizesManager::instance->GetNextReward(gamesPlayed);
}
void SetText(LabelViewPresenter* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Null pointers are skipped, so callers can pass a presenter's widgets without testing each one.
template <typename... W>
void Hide(W*... widgets) {
    ((widgets ? widgets->Show(false) : void()), ...);
}
// Chooses the new-ball title in ShowRewardMenu. A reward ball that isn't named here gets the
// new-prize title instead.
bool IsRewardBall(const std::string& name) {
    return name == "Eyeball" || name == "MiniBowling" || name == "RedWhite";
}
}  // namespace

void GPController::Awake() {
    instance = this;
    _gameAssets = gameObject().GetComponentInParent<GameAssets>();
    if (_gameAssets) _gameAssets->Register(GameAssets::Role::GamesPlayed, *this);
}

void GPController::OnShown(GAME_STATE state) {
    if (state == GAME_STATE::GP_MENU) ShowGPMenu();
    else if (state == GAME_STATE::GAME_OVER_REWARD) ShowRewardMenu();
}

void GPController::Start() {
    if (LoadManager::instance)
        _loaderWiring.Connect(*LoadManager::instance, LoadManager::instance->MainGameLoaded, this,
                              &GPController::OnMainGameLoaded);
}

void GPController::OnDestroy() {
    _loaderWiring.DisconnectAll();
    // Another controller may have taken over the pointer in its Awake; that one must stay.
    if (instance == this) instance = nullptr;
}

engine::Routine GPController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL, _gpViewPresenter);
    if (!_gpViewPresenter) co_return;
    co_await SetData();
    // UnloadAssets may have run while SetData was waiting, hence the second test of the presenter.
    if (_gpViewPresenter && _gpViewPresenter->ResumeButton)
        _gpViewPresenter->ResumeButton->Clicked.Subscribe(this, &GPController::Resume);
}

void GPController::UnloadAssets() {
    if (_gpViewPresenter) {
        if (_gpViewPresenter->RewardIconImage) _gpViewPresenter->RewardIconImage->SetSpriteImage({});
        if (ButtonViewPresenter* button = _gpViewPresenter->ResumeButton) {
            // Either handler may be bound, depending on which menu was opened last, so both are
            // removed.
            button->Clicked.Unsubscribe(this, &GPController::Resume);
            button->Clicked.Unsubscribe(this, &GPController::GameOver);
        }
        _gpViewPresenter = nullptr;
    }
    _loaderWiring.DisconnectAll();
}

ViewPresenter* GPController::GetViewPresenter() const { return _gpViewPresenter; }

void GPController::OnMainGameLoaded(const void*, const engine::EventArgs&) { StartRoutine(SetData()); }

engine::Routine GPController::SetData() {
    int32_t n = ScoreManager::GetGamesPlayed();
    // The count starts at -1, so the first call goes through even with 0 games played.
    if (_previousGamesPlayed >= n) co_return;
    _rewardInfo = NextReward(n);
    if (GPViewPresenter* p = _gpViewPresenter) {
        SetText(p->GPDataText, FormatN0(n));
        if (_rewardInfo) {
            SetText(p->NextDataText, FormatN0(_rewardInfo->gamesPlayed));
            SetText(p->NumTicketsData, "+" + std::to_string(_rewardInfo->numTickets));
            SetText(p->RewardNameText, _rewardInfo->title);
        }
    }
    if (!_rewardInfo || _rewardInfo->icon.empty()) {
        co_await engine::NextFrame();
    } else {
        // Copied because another SetData may replace _rewardInfo during the wait, and the sprite
        // must carry the name that was requested.
        std::string icon = _rewardInfo->icon;
        auto request = engine::Resources::LoadAsync<engine::Texture>(icon);
        co_await request;
        if (_gpViewPresenter && _gpViewPresenter->RewardIconImage) {
            engine::Sprite sprite;
            // If the load fails, the sprite stays empty and replaces the icon shown before.
            if (request->asset) sprite = engine::Sprite{icon, request->asset};
            _gpViewPresenter->RewardIconImage->SetSpriteImage(sprite);
        }
    }
    // Recorded only after the wait, so a call that arrives during it does the work again.
    _previousGamesPlayed = n;
}

void GPController::BindButton(bool toGameOver) {
    ButtonViewPresenter* button = _gpViewPresenter ? _gpViewPresenter->ResumeButton : nullptr;
    if (!button) return;
    // Unsubscribing first keeps exactly one binding, however often the menus are opened.
    button->Clicked.Unsubscribe(this, &GPController::Resume);
    button->Clicked.Unsubscribe(this, &GPController::GameOver);
    if (toGameOver) button->Clicked.Subscribe(this, &GPController::GameOver);
    else button->Clicked.Subscribe(this, &GPController::Resume);
}

// Uses the presenter untested; both callers return early when it is null.
void GPController::HideRewardBoxes() {
    GPViewPresenter* p = _gpViewPresenter;
    Hide(p->NextText, p->NextBoxImage, p->NextDataText, p->RewardText, p->RewardBoxImage, p->RewardIconImage,
         p->RewardTicketIconImage, p->RewardLockImage, p->NumTicketsData, p->RewardNameText);
}

void GPController::ShowGPMenu() {
    GPViewPresenter* p = _gpViewPresenter;
    if (!p) return;
    BindButton(false);
    if (p->TitleGamesPlayedImage) p->TitleGamesPlayedImage->Show(true);
    if (!_rewardInfo) {
        HideRewardBoxes();
    } else if (_rewardInfo->numTickets >= 1) {
        Hide(p->RewardIconImage, p->RewardLockImage, p->RewardNameText);
    } else {
        Hide(p->NumTicketsData, p->RewardTicketIconImage);
    }
}

// Relies on _rewardInfo still holding the prize found before this game was counted. Running
// SetData at the new count first would replace it with the following milestone's.
void GPController::ShowRewardMenu() {
    GPViewPresenter* p = _gpViewPresenter;
    if (!p) return;
    BindButton(true);
    int32_t n = ScoreManager::GetGamesPlayed();
    SetText(p->GPDataText, FormatN0(n));
    if (!_rewardInfo) {
        HideRewardBoxes();
        return;
    }
    ImageViewPresenter* title = p->TitleNewPrizeImage;
    if (_rewardInfo->name == PrizesManager::TICKETS) title = p->TitleExtraTicketsImage;
    else if (IsRewardBall(_rewardInfo->name)) title = p->TitleNewBallImage;
    if (title) title->Show(true);
    // The next box moves on to the milestone after this one; the reward box keeps the one just reached.
    if (std::optional<PrizeInfo> next = NextReward(n)) SetText(p->NextDataText, FormatN0(next->gamesPlayed));
    else Hide(p->NextText, p->NextBoxImage, p->NextDataText);
    // The prize has been reached, so its lock goes whatever its kind.
    Hide(p->RewardLockImage);
    if (_rewardInfo->numTickets >= 1) Hide(p->RewardIconImage, p->RewardNameText);
    else Hide(p->NumTicketsData, p->RewardTicketIconImage);
}

void GPController::Resume(const void*, const engine::EventArgs&) {
    PlaySelect();
    // TouchInput feeds new touches to the table only in this state. It is set even when there is
    // no _gameAssets to go back through.
    GameStateManager::SetGameState(GAME_STATE::GAME);
    if (_gameAssets) _gameAssets->Back();
}

void GPController::GameOver(const void*, const engine::EventArgs&) {
    PlaySelect();
    if (!_gameAssets) return;
    // This screen is left before the game-over screen is asked for. Unlike Resume, no state is set
    // here.
    _gameAssets->Back();
    _gameAssets->GameOver();
}

}  // namespace pellark
