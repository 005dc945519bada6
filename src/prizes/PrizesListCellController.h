#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/ui/Sprite.h"
#include "view/ScreenWiring.h"

namespace engine {
class RectTransform;
}

namespace pellark {

class FrontEnd;
class PrizesListCellViewPresenter;

// One cell of an item list: shows an entry's icon in one of five states and puts the entry to use.
// The four public colours are cell resource data.
class PrizesListCellController : public engine::Component {
public:
    engine::Color DefaultCellColor;
    engine::Color RedeemTextColor;
    engine::Color SelectedColor;
    engine::Color ShopCellColor;

    engine::Notification<> SelectedItem;
    engine::Notification<> PlayRewardedVideo;

    void ZoomIn(const void* sender, const engine::EventArgs& args);
    void Use(const void* sender, const engine::EventArgs& args);
    void FreeTickets(const void* sender, const engine::EventArgs& args);

    float GetHeight() const;
    engine::Vec3 GetPosition() const;
    void SetPosition(engine::Vec3 position);
    void ShowListCell(bool show);
    void SetIcon(engine::Sprite sprite);
    void SetItemKey(const std::string& key) { _itemKey = key; }
    void SetItemName(const std::string& name) { _itemName = name; }
    // The name the cell shows the player.
    void SetItemTitle(const std::string& title);

    void SetFreeTickets();
    void SetSelectedCell();
    void SetGPCell(int num);
    void SetUseCell();
    void SetRedeemedCell();

    const std::string& itemName() const { return _itemName; }
    PrizesListCellViewPresenter* viewPresenter() const { return _prizesListCellViewPresenter; }

    void Awake() override;
    void OnDestroy() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    // Background and icon box colours, and the icon shown with `iconTint` or hidden.
    void Paint(engine::Color cell, engine::Color iconBox, const engine::Color* iconTint);

    engine::Color _iconHiddenColor{0.25f, 0.25f, 0.25f, 1};
    engine::Color _iconOriginalColor = engine::Color::White();
    engine::RectTransform* _rectTransform = nullptr;
    PrizesListCellViewPresenter* _prizesListCellViewPresenter = nullptr;
    FrontEnd* _fe = nullptr;
    std::string _itemKey;
    std::string _itemName;
    ScreenWiring _wiring;
};

}  // namespace pellark
