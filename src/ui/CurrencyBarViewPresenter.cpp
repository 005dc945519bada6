#include "ui/CurrencyBarViewPresenter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(CurrencyBarViewPresenter);

void CurrencyBarViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "CurrencyBarButton", CurrencyBarButton);
    Bind(j, ctx, "NumTicketsText", NumTicketsText);
}

void CurrencyBarViewPresenter::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void CurrencyBarViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    if (CurrencyBarButton) CurrencyBarButton->Show(show);
}

void CurrencyBarViewPresenter::SetText(const std::string& val) {
    if (NumTicketsText) NumTicketsText->SetText(val);
}

}  // namespace pellark
