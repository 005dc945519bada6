#pragma once
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "view/ScreenWiring.h"

namespace pellark {

class RateGameViewPresenter;
class ViewPresenter;

// The rate-the-game screen, shared by the front end and the game: its Rate button records the rating
// and opens the store, and both buttons close the screen through the variant's Back.
class RateGameController : public engine::Component {
public:
    static constexpr const char* PANEL = "UI/Classic/Panel_RateGame";

    engine::Routine LoadAssets();
    void UnloadAssets();
    ViewPresenter* GetViewPresenter() const;

    void RateGame(const void* sender, const engine::EventArgs& args);
    virtual void Back(const void* sender, const engine::EventArgs& args);

protected:
    RateGameViewPresenter* _rateGameViewPresenter = nullptr;

private:
    ScreenWiring _wiring;
};

}  // namespace pellark
