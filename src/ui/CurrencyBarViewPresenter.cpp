/*
 * Lists the bar's two widgets, switches the body along with the panel and writes the ticket text.
 * The RectTransform is looked up once in Awake and handed out by the getter.
 */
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
    if (CurrencyBarButton) CurrencyBarButton->Show(show);
}

void CurrencyBarViewPresenter::SetText(const std::string& val) {
    if (NumTicketsText) NumTicketsText->SetText(val);
}

}  // namespace pellark
