#pragma once
#include <string>

#include "app/InGameScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "view/ScreenWiring.h"

namespace pellark {

class BallManager;
class GameAssets;
class HudViewPresenter;
class ViewPresenter;

// The HUD over a running game. The table's scoreboard is the main score display; the HUD's own score
// label shows only once the player comes back from the pause or games-played screen.
class HudController : public engine::Component, public InGameScreen {
public:
    static constexpr const char* PANEL = "UI/Classic/Panel_HUD";

    static HudController* instance() { return _instance; }

    engine::Routine LoadAssets() override;
    void UnloadAssets() override;
    ViewPresenter* GetViewPresenter() const override;
    HudViewPresenter* GetHudViewPresenter() const { return _hudViewPresenter; }

    void GP(const void* sender, const engine::EventArgs& args);
    void Pause(const void* sender, const engine::EventArgs& args);
    void StopReplay(const void* sender, const engine::EventArgs& args);
    void OnMainGameLoaded(const void* sender, const engine::EventArgs& args);
    void OnRegisteredScore(const void* sender, const engine::EventArgs& args);

    // The score label's colour on a table theme, as "TableTexture" names it.
    static engine::Color ScoreColor(const std::string& tableTexture);

    void Awake() override;
    void OnDestroy() override;

private:
    void StopListeningToBallManager();

    HudViewPresenter* _hudViewPresenter = nullptr;
    engine::Ref<BallManager> _ballManager;
    GameAssets* _gameAssets = nullptr;
    bool _listeningToBallManager = false;
    ScreenWiring _wiring;        // the panel's buttons
    ScreenWiring _loaderWiring;  // the scene loader's notification

    static inline HudController* _instance = nullptr;
};

}  // namespace pellark
