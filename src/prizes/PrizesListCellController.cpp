#include "prizes/PrizesListCellController.h"

#include "app/GameFlow.h"
#include "engine/core/ComponentRegistry.h"
#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "app/FrontEnd.h"
#include "view/NumberFormat.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesListCellController);

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}
}  // namespace

void PrizesListCellController::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "DefaultCellColor", DefaultCellColor);
    engine::ReadField(j, "RedeemTextColor", RedeemTextColor);
    engine::ReadField(j, "SelectedColor", SelectedColor);
    engine::ReadField(j, "ShopCellColor", ShopCellColor);
}

void PrizesListCellController::Awake() {
    _fe = gameObject().GetComponentInParent<FrontEnd>();
    _rectTransform = GetComponent<engine::RectTransform>();
    _prizesListCellViewPresenter = GetComponent<PrizesListCellViewPresenter>();
    if (auto* p = _prizesListCellViewPresenter) {
        _wiring.Connect(p->IconButton, this, &PrizesListCellController::ZoomIn);
        _wiring.Connect(p->UseButton, this, &PrizesListCellController::Use);
        _wiring.Connect(p->FreeTicketsButton, this, &PrizesListCellController::FreeTickets);
    }
}

void PrizesListCellController::OnDestroy() {
    _wiring.DisconnectAll();
    // Let go of the icon so the picture can be released with the unused assets.
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->IconButton)
        _prizesListCellViewPresenter->IconButton->SetSprite(0, {});
    _prizesListCellViewPresenter = nullptr;
}

void PrizesListCellController::ZoomIn(const void*, const engine::EventArgs&) {
    PlaySelect();
    ButtonViewPresenter* icon = _prizesListCellViewPresenter ? _prizesListCellViewPresenter->IconButton : nullptr;
    engine::Image* image = icon ? icon->GetImage(0) : nullptr;
    if (_fe) _fe->ShowPrizesOverlay(icon ? icon->GetSprite(0) : engine::Sprite{},
                                    image ? image->color : _iconOriginalColor);
}

void PrizesListCellController::Use(const void*, const engine::EventArgs&) {
    PlaySelect();
    PlayerPrefsManager::SetSafeString(_itemKey, _itemName);
    SelectedItem.Raise(this);
}

void PrizesListCellController::FreeTickets(const void*, const engine::EventArgs&) {
    PlaySelect();
    PlayRewardedVideo.Raise(this);
}

float PrizesListCellController::GetHeight() const { return _rectTransform ? _rectTransform->rect().height : 0.0f; }

engine::Vec3 PrizesListCellController::GetPosition() const {
    return _rectTransform ? _rectTransform->position() : engine::Vec3{};
}

void PrizesListCellController::SetPosition(engine::Vec3 position) {
    if (_rectTransform) _rectTransform->SetPosition(position);
}

void PrizesListCellController::ShowListCell(bool show) {
    if (_prizesListCellViewPresenter) _prizesListCellViewPresenter->Show(show);
}

void PrizesListCellController::SetIcon(engine::Sprite sprite) {
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->IconButton)
        _prizesListCellViewPresenter->IconButton->SetSprite(0, std::move(sprite));
    _iconOriginalColor = engine::Color::White();
}

void PrizesListCellController::Paint(engine::Color cell, engine::Color iconBox, const engine::Color* iconTint) {
    auto* p = _prizesListCellViewPresenter;
    if (!p) return;
    if (p->CellBackgroundImage) p->CellBackgroundImage->SetColor(cell);
    if (p->IconBoxImage) p->IconBoxImage->SetColor(iconBox);
    if (!p->IconButton) return;
    p->IconButton->Show(iconTint != nullptr);
    if (iconTint)
        if (engine::Image* icon = p->IconButton->GetImage(0)) icon->color = *iconTint;
}

void PrizesListCellController::SetFreeTickets() {
    Paint(RedeemTextColor, RedeemTextColor, nullptr);
    auto* p = _prizesListCellViewPresenter;
    if (!p) return;
    if (p->FreeTicketsImage) p->FreeTicketsImage->Show(true);
    if (p->FreeTicketsText) p->FreeTicketsText->Show(true);
    if (p->FreeTicketsButton) p->FreeTicketsButton->Show(true);
}

void PrizesListCellController::SetSelectedCell() {
    Paint(SelectedColor, SelectedColor, &_iconOriginalColor);
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->SelectedImage)
        _prizesListCellViewPresenter->SelectedImage->Show(true);
}

void PrizesListCellController::SetGPCell(int num) {
    Paint(ShopCellColor, ShopCellColor, &_iconHiddenColor);
    auto* p = _prizesListCellViewPresenter;
    if (!p) return;
    if (p->NumText) {
        p->NumText->SetText(FormatN0(num));
        p->NumText->SetColor(SelectedColor);
        p->NumText->Show(true);
    }
    if (p->GPImage) p->GPImage->Show(true);
    if (p->LockImage) p->LockImage->Show(true);
    // The darkened icon hides the name it carries; the label says it over the icon instead.
    if (p->NameText) {
        p->NameText->SetText(DisplayName(_itemName));
        FitText(*p->NameText);
        p->NameText->Show(true);
    }
}

std::string PrizesListCellController::DisplayName(const std::string& id) {
    // "PiratePLSmiley" -> "Pirate PL Smiley": a word starts at a capital that follows a small
    // letter or a digit, or that ends a run of capitals before a small letter.
    std::string out;
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 0; i < id.size(); ++i) {
        char c = id[i];
        if (i > 0 && upper(c)) {
            char before = id[i - 1];
            bool next = i + 1 < id.size() && lower(id[i + 1]);
            if (lower(before) || digit(before) || (upper(before) && next)) out += ' ';
        }
        out += c;
    }
    return out;
}

void PrizesListCellController::FitText(LabelViewPresenter& label) {
    engine::Label* text = label.gameObject().GetComponentInChildren<engine::Label>(true);
    auto* rect = text ? text->GetComponent<engine::RectTransform>() : nullptr;
    if (!text || !rect) return;
    if (_nameFontSize <= 0) _nameFontSize = text->fontSize;
    text->fontSize = _nameFontSize;
    float width = text->preferredWidth(), room = rect->rect().width;
    if (width > room && width > 0) text->fontSize = std::max(10.0f, std::floor(_nameFontSize * room / width));
}

void PrizesListCellController::SetUseCell() {
    Paint(DefaultCellColor, SelectedColor, &_iconOriginalColor);
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->UseButton)
        _prizesListCellViewPresenter->UseButton->Show(true);
}

void PrizesListCellController::SetRedeemedCell() {
    Paint(DefaultCellColor, SelectedColor, &_iconOriginalColor);
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->OwnedImage)
        _prizesListCellViewPresenter->OwnedImage->Show(true);
}

}  // namespace pellark
