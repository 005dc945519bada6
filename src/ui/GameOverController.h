#pragma once
#include "engine/core/Ref.h"
#include "ui/GameController.h"
#include "ui/ScoreCountUp.h"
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
    void WatchBest(const void* sender, const engine::EventArgs& args);

    // The numbers are still counting up to their final values.
    bool IsCountingUp() const { return _countUp.running() || _countUpPending; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartCountUp();
    void ShowCountUp(const ScoreCountUp::Values& v);
    void FinishCountUp();

    void StopListeningToBallManager();
    void ReportGame() const;

    GameOverViewPresenter* _gameOverViewPresenter = nullptr;
    engine::Ref<BallManager> _ballManager;
    bool _listeningToBallManager = false;
    ScreenWiring _wiring;
    ScoreCountUp _countUp;
    // Filled behind the reward screen: the count starts when this screen comes up.
    bool _countUpPending = false;
    int _highScoreAtStart = 0;
    float _highScoreShownFor = -1;

    static inline GameOverController* _instance = nullptr;
};

}  // namespace pellark
