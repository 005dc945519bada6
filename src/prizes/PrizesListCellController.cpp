/*
 * Drives one cell of an item list: it paints the cell for the state the list controller picks and
 * turns button presses into actions. The owning list sets the key, name and title after creating
 * the cell, and later the icon and state. Pressing Use writes the preference and raises
 * SelectedItem, on which the list repaints its cells. The methods tolerate a missing presenter or
 * widget, so a cell may lack some of its parts.
 */
#include "prizes/PrizesListCellController.h"

#include "app/GameFlow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "app/FrontEnd.h"
#include "view/NumberFormat.h"

namespace pellark {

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

// The presenter and rectangle sit on the cell's own object, while the FrontEnd is looked up
// through the parents.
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
    // Once this is null the painting and icon methods do nothing.
    _prizesListCellViewPresenter = nullptr;
}

// Passes on the icon's present tint, so a locked entry appears just as darkened in the overlay as
// it does in the list. White is used when the icon has no image.
void PrizesListCellController::ZoomIn(const void*, const engine::EventArgs&) {
    PlaySelect();
    ButtonViewPresenter* icon = _prizesListCellViewPresenter ? _prizesListCellViewPresenter->IconButton : nullptr;
    engine::Image* image = icon ? icon->GetImage(0) : nullptr;
    if (_fe) _fe->ShowPrizesOverlay(icon ? icon->GetSprite(0) : engine::Sprite{},
                                    image ? image->color : _iconOriginalColor);
}

void PrizesListCellController::Use(const void*, const engine::EventArgs&) {
    PlaySelect();
    // The preference must be written before SelectedItem is raised: the list reads it back in
    // IsSelected while repainting, and in the reverse order would mark the previous choice again.
    PlayerPrefsManager::SetSafeString(_itemKey, _itemName);
    SelectedItem.Raise(this);
}

void PrizesListCellController::FreeTickets(const void*, const engine::EventArgs&) {
    PlaySelect();
    PlayRewardedVideo.Raise(this);
}

// Gives 0 without a rectangle, which makes the list's step -1; ScrollTo checks for that before
// dividing.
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

// An empty sprite clears the picture, which is how the list unloads its icons. The tint on screen
// is not set here; that is left to Paint.
void PrizesListCellController::SetIcon(engine::Sprite sprite) {
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->IconButton)
        _prizesListCellViewPresenter->IconButton->SetSprite(0, std::move(sprite));
    _iconOriginalColor = engine::Color::White();
}

void PrizesListCellController::SetItemTitle(const std::string& title) {
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->NameText)
        _prizesListCellViewPresenter->NameText->SetText(title);
}

// The part shared by the five states. A null iconTint means the cell has no item to show, so both
// name and icon are hidden; otherwise the icon is shown in that colour.
void PrizesListCellController::Paint(engine::Color cell, engine::Color iconBox, const engine::Color* iconTint) {
    auto* p = _prizesListCellViewPresenter;
    if (!p) return;
    if (p->CellBackgroundImage) p->CellBackgroundImage->SetColor(cell);
    if (p->IconBoxImage) p->IconBoxImage->SetColor(iconBox);
    // An item's name goes with its icon, even a locked one's; the free-tickets offer has neither.
    if (p->NameText) p->NameText->Show(iconTint != nullptr);
    if (!p->IconButton) return;
    p->IconButton->Show(iconTint != nullptr);
    if (iconTint)
        if (engine::Image* icon = p->IconButton->GetImage(0)) icon->color = *iconTint;
}

// Passes no tint, so the offer's own image, text and button appear without an item icon or name.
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

// The locked state: num is the games count the entry needs, not the number played so far. The icon
// is tinted to 0.25 in each colour channel but stays visible, and ZoomIn still works on it.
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
}

// Unlocked but not in use: the only state that shows the Use button, and so the one from which the
// entry can be chosen.
void PrizesListCellController::SetUseCell() {
    Paint(DefaultCellColor, SelectedColor, &_iconOriginalColor);
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->UseButton)
        _prizesListCellViewPresenter->UseButton->Show(true);
}

// Painted in the same colours as a usable cell, but with the owned mark in place of the button,
// since the prize list offers nothing to put to use.
void PrizesListCellController::SetRedeemedCell() {
    Paint(DefaultCellColor, SelectedColor, &_iconOriginalColor);
    if (_prizesListCellViewPresenter && _prizesListCellViewPresenter->OwnedImage)
        _prizesListCellViewPresenter->OwnedImage->Show(true);
}

}  // namespace pellark
