#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "view/ScreenWiring.h"

namespace pellark {

class FE;
class MainMenuViewPresenter;
class ViewPresenter;

// The main menu: Play, Prizes, the Rate button or the information toggle, sound and the game service.
class MainMenuController : public engine::Component {
public:
    static constexpr const char* PANEL_PATH = "UI/Classic/Panel_MainMenu";

    engine::Routine LoadAssets();
    void UnloadAssets();
    ViewPresenter* GetViewPresenter() const;
    MainMenuViewPresenter* viewPresenter() const { return _mainMenuViewPresenter; }

    // One slot holds the Rate button while a rating is wanted, else the information toggle.
    void Setup();
    void SetAudioToggle();

    void Play(const void* sender, const engine::EventArgs& args);
    void Prizes(const void* sender, const engine::EventArgs& args);
    void RateGame(const void* sender, const engine::EventArgs& args);
    void ToggleInfo(const void* sender, const engine::EventArgs& args);
    void ToggleAudio(const void* sender, const engine::EventArgs& args);
    void Social(const void* sender, const engine::EventArgs& args);

    void Awake() override;
    void OnDestroy() override;

private:
    FE* _fe = nullptr;
    MainMenuViewPresenter* _mainMenuViewPresenter = nullptr;
    ScreenWiring _wiring;
};

}  // namespace pellark
