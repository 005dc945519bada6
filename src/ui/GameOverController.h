#pragma once
#include "engine/core/Ref.h"
#include "ui/GameController.h"
#include "view/ScreenWiring.h"

namespace pellark {

class BallManager;
class GameOverViewPresenter;

// The game-over screen. The ball rack shows it (or the reward screen first) and then raises GameOver,
// which fills it in the same frame, so the player never sees it unfilled.
class GameOverController : public GameController {
public:
    static constexpr const char* PANEL = "UI/Classic/Panel_GameOver";
    static GameOverController* instance() { return _instance; }

    engine::Routine LoadAssets() override;
    void UnloadAssets() override;
    ViewPresenter* GetViewPresenter() const override;
    GameOverViewPresenter* GetGameOverViewPresenter() const { return _gameOverViewPresenter; }

    void OnMainGameLoaded(const void* sender, const engine::EventArgs& args) override;
    void OnGameOver(const void* sender, const engine::EventArgs& args);
    void HandleMultiplier();
    void OnShown(GAME_STATE state) override;
    void SetNumTotalTickets();
    void OnVideoRewarded(const void* sender, const engine::EventArgs& args);

    void Facebook(const void* sender, const engine::EventArgs& args);
    void GooglePlayHandler(const void* sender, const engine::EventArgs& args);

    void Awake() override;
    void OnDestroy() override;

private:
    void StopListeningToBallManager();
    void ReportGame() const;

    GameOverViewPresenter* _gameOverViewPresenter = nullptr;
    engine::Ref<BallManager> _ballManager;
    bool _listeningToBallManager = false;
    ScreenWiring _wiring;

    static inline GameOverController* _instance = nullptr;
};

}  // namespace pellark
