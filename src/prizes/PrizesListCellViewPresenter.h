#pragma once
#include "engine/core/Json.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenViewPresenter.h"

namespace pellark {

// The widgets of one item-list cell. Show reveals only the cell and its icon box; the cell's state
// then reveals what it needs.
class PrizesListCellViewPresenter : public ScreenViewPresenter {
public:
    ImageViewPresenter* CellBackgroundImage = nullptr;
    ButtonViewPresenter* IconButton = nullptr;  // its first image is the item's icon
    ButtonViewPresenter* UseButton = nullptr;
    LabelViewPresenter* NumText = nullptr;
    ImageViewPresenter* IconBoxImage = nullptr;
    ImageViewPresenter* SelectedImage = nullptr;
    ImageViewPresenter* GPImage = nullptr;
    ImageViewPresenter* LockImage = nullptr;
    ImageViewPresenter* FreeTicketsImage = nullptr;
    LabelViewPresenter* FreeTicketsText = nullptr;
    ButtonViewPresenter* FreeTicketsButton = nullptr;
    // The item's name beside its icon, in every state but the free-tickets offer.
    LabelViewPresenter* NameText = nullptr;
    // Optional: the badge of an owned prize.
    ImageViewPresenter* OwnedImage = nullptr;

protected:
    std::vector<WidgetSlot> Widgets() override;
};

}  // namespace pellark
