#pragma once
#include "app/InGameScreen.h"
#include "engine/core/Ref.h"
#include "ui/RateGameController.h"
#include "ui/RateGameViewPresenter.h"

namespace pellark {

class MainGame;

// The rate prompt shown over a finished or paused game. Closing it does not pop anything itself: the
// action it interrupted (main menu, restart, prizes) is attached to both buttons and carries on.
class RateGameGameController : public RateGameController, public InGameScreen {
public:
    engine::Routine LoadAssets() override { return RateGameController::LoadAssets(); }
    void UnloadAssets() override { RateGameController::UnloadAssets(); }
    ViewPresenter* GetViewPresenter() const override { return RateGameController::GetViewPresenter(); }

    // Subscribes `handler` to both buttons; nothing before the panel is loaded.
    template <typename R>
    void AddCloseRateGameHandler(R* receiver, void (R::*handler)(const void*, const engine::EventArgs&)) {
        if (!_rateGameViewPresenter) return;
        if (auto* b = _rateGameViewPresenter->RateButton) b->Clicked.Subscribe(receiver, handler);
        if (auto* b = _rateGameViewPresenter->NoButton) b->Clicked.Subscribe(receiver, handler);
    }
    template <typename R>
    void RemoveCloseRateGameHandler(R* receiver, void (R::*handler)(const void*, const engine::EventArgs&)) {
        if (!_rateGameViewPresenter) return;
        if (auto* b = _rateGameViewPresenter->RateButton) b->Clicked.Unsubscribe(receiver, handler);
        if (auto* b = _rateGameViewPresenter->NoButton) b->Clicked.Unsubscribe(receiver, handler);
    }

    // The game driver of the table now loaded.
    MainGame* mainGame() const { return _mainGame.get(); }
    void OnMainGameLoaded(const void* sender, const engine::EventArgs& args);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<MainGame> _mainGame;
    bool _subscribedToLoader = false;
};

}  // namespace pellark
