#pragma once
#include <optional>

#include "app/InGameScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "prizes/PrizeInfo.h"
#include "view/ScreenWiring.h"

namespace pellark {

class GameAssets;
class GPViewPresenter;
class ViewPresenter;

// The games-played screen in its two uses: the menu opened from the HUD (its button resumes play) and
// the reward menu at the end of a milestone game (its button goes on to the game-over screen).
class GPController : public engine::Component, public InGameScreen {
public:
    static constexpr const char* PANEL = "UI/Classic/Panel_GP";

    static inline GPController* instance = nullptr;

    engine::Routine LoadAssets() override;
    void UnloadAssets() override;
    // Fills the panel for the current games-played count; does nothing when it already shows it.
    engine::Routine SetData();
    void ShowGPMenu();
    void ShowRewardMenu();
    ViewPresenter* GetViewPresenter() const override;
    void OnShown(GAME_STATE state) override;
    GPViewPresenter* GetGPViewPresenter() const { return _gpViewPresenter; }

    void Resume(const void* sender, const engine::EventArgs& args);
    void GameOver(const void* sender, const engine::EventArgs& args);
    void OnMainGameLoaded(const void* sender, const engine::EventArgs& args);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindButton(bool toGameOver);
    // With no further milestone there is nothing to put in the next-milestone and reward boxes.
    void HideRewardBoxes();

    GPViewPresenter* _gpViewPresenter = nullptr;
    GameAssets* _gameAssets = nullptr;
    std::optional<PrizeInfo> _rewardInfo;
    int32_t _previousGamesPlayed = -1;
    ScreenWiring _loaderWiring;
};

}  // namespace pellark
