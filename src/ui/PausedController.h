#pragma once
#include "engine/core/Ref.h"
#include "ui/GameController.h"
#include "view/EventArgs.h"
#include "view/ScreenWiring.h"

namespace pellark {

class MainGame;
class PausedViewPresenter;

// The pause screen. Its switches and slider are set from the settings each time a table loads; the
// handlers make a click sound only while the screen is really up (game state PAUSE), so those
// settings by code stay silent.
class PausedController : public GameController {
public:
    static constexpr const char* PANEL = "UI/Classic/Panel_Pause";
    // What the game driver uses while "Sensitivity" has never been written.
    static constexpr float DEFAULT_SENSITIVITY = 0.5f;

    static PausedController* instance() { return _instance; }

    engine::Routine LoadAssets() override;
    void UnloadAssets() override;
    ViewPresenter* GetViewPresenter() const override;
    PausedViewPresenter* GetPausedViewPresenter() const { return _pausedViewPresenter; }

    void OnMainGameLoaded(const void* sender, const engine::EventArgs& args) override;
    void Resume(const void* sender, const engine::EventArgs& args);
    void Prizes(const void* sender, const engine::EventArgs& args);
    void GoToPrizes(const void* sender, const engine::EventArgs& args);
    void OnSensitivityChanged(const void* sender, const FloatEventArgs& args);
    void OnAudioToggled(const void* sender, const engine::EventArgs& args);
    void OnTiltToggled(const void* sender, const engine::EventArgs& args);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<MainGame> _mainGame;
    PausedViewPresenter* _pausedViewPresenter = nullptr;
    ScreenWiring _wiring;

    static inline PausedController* _instance = nullptr;
};

}  // namespace pellark
