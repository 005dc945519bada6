#pragma once
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "view/ScreenWiring.h"

namespace pellark {

class CurrencyBarViewPresenter;
class FE;
class ViewPresenter;

// The front end's ticket total, loaded once with the front end and refreshed when a rewarded video
// pays out.
class CurrencyBarController : public engine::Component {
public:
    static constexpr const char* PANEL = "UI/Common/Panel_CurrencyBar";

    engine::Routine LoadAssets();
    void UnloadAssets();
    ViewPresenter* GetViewPresenter() const;
    CurrencyBarViewPresenter* GetCurrencyBarViewPresenter() const { return _currencyBarViewPresenter; }

    void SetNumTickets(int num);
    void OnVideoRewarded(const void* sender, const engine::EventArgs& args);

    void Awake() override;

private:
    CurrencyBarViewPresenter* _currencyBarViewPresenter = nullptr;
    FE* _fe = nullptr;
    ScreenWiring _wiring;
};

}  // namespace pellark
