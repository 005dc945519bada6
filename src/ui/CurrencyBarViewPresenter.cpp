#include "ui/CurrencyBarViewPresenter.h"

#include "engine/ui/RectTransform.h"

namespace pellark {

std::vector<WidgetSlot> CurrencyBarViewPresenter::Widgets() {
    return {
        PELLARK_WIDGET(CurrencyBarButton, WidgetShow::Own),
        PELLARK_WIDGET(NumTicketsText, WidgetShow::Own),
    };
}

void CurrencyBarViewPresenter::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void CurrencyBarViewPresenter::Show(bool show) {
    ScreenViewPresenter::Show(show);
    if (!CurrencyBarButton) return;
    CurrencyBarButton->Show(show);
    // Nothing presses the bar, so the keyboard's focus passes it by (its panel keeps its colours).
    CurrencyBarButton->MakeInteractable(false);
}

void CurrencyBarViewPresenter::SetText(const std::string& val) {
    if (NumTicketsText) NumTicketsText->SetText(val);
}

}  // namespace pellark
