#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "view/ScreenWiring.h"

namespace pellark {

class FrontEnd;
class PrizesBallsController;
class PrizesPrizesController;
class PrizesTablesController;
class PrizesViewPresenter;
class ViewPresenter;

// The prizes menu: opens the three item lists and offers free tickets for a rewarded video.
class PrizesController : public engine::Component {
public:
    static constexpr const char* PANEL_PATH = "UI/Classic/Panel_Prizes";

    engine::Routine LoadAssets();
    void UnloadAssets();
    void Balls(const void* sender, const engine::EventArgs& args);
    void Tables(const void* sender, const engine::EventArgs& args);
    void Prizes(const void* sender, const engine::EventArgs& args);
    void FreeTickets(const void* sender, const engine::EventArgs& args);
    void Back(const void* sender, const engine::EventArgs& args);
    // The currency bar shows the number; the menu only redraws its layout at once.
    void SetNumTickets(int num);
    ViewPresenter* GetViewPresenter() const;
    void OnVideoRewarded(const void* sender, const engine::EventArgs& args);

    PrizesViewPresenter* viewPresenter() const { return _prizesViewPresenter; }

    void Awake() override;
    void OnDestroy() override;

private:
    PrizesViewPresenter* _prizesViewPresenter = nullptr;
    PrizesBallsController* _prizesBallsController = nullptr;
    PrizesTablesController* _prizesTablesController = nullptr;
    PrizesPrizesController* _prizesPrizesController = nullptr;
    FrontEnd* _fe = nullptr;
    ScreenWiring _wiring;
};

}  // namespace pellark
