#pragma once
#include <string>

#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace engine {
class RectTransform;
}

namespace pellark {

// The ticket strip of the front end: a body that looks like a button and the ticket total.
class CurrencyBarViewPresenter : public ScreenViewPresenter {
public:
    ButtonViewPresenter* CurrencyBarButton = nullptr;
    LabelViewPresenter* NumTicketsText = nullptr;

    CurrencyBarViewPresenter() : ScreenViewPresenter(OnStart::Show) {}

    // The label follows the group it shares with the body, so only the body is switched.
    void Show(bool show) override;
    void SetText(const std::string& val);
    engine::RectTransform* GetRectTransform() const { return _rectTransform; }

    void Awake() override;

private:
    engine::RectTransform* _rectTransform = nullptr;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
