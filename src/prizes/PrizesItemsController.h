#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "prizes/PrizeInfo.h"
#include "view/ScreenWiring.h"

namespace pellark {

class FrontEnd;
class PrizesListCellController;
class PrizesItemsViewPresenter;
class PrizesManager;
class ViewPresenter;

// A scrolling list of one catalogue list, one cell per entry in catalogue order. The subclasses say
// which list, which preference holds the entry in use and which panel shows it.
class PrizesItemsController : public engine::Component {
public:
    static constexpr const char* CELL_PATH = "UI/Classic/PrizesListCell";

    engine::Routine LoadAssets();
    void UnloadAssets();
    engine::Routine LoadIconAssets();
    void UnloadIconAssets();
    void ShowListCells(bool show, bool updatePosition);
    void Back(const void* sender, const engine::EventArgs& args);
    ViewPresenter* GetViewPresenter() const;
    void OnSelectedItem(const void* sender, const engine::EventArgs& args);
    void OnPlayRewardedVideo(const void* sender, const engine::EventArgs& args);
    bool IsSelected(const std::string& name) const;

    const std::vector<PrizesListCellController*>& listCells() const { return _listCells; }
    PrizesItemsViewPresenter* viewPresenter() const { return _prizesItemsViewPresenter; }
    // The catalogue list shown; empty while there is no catalogue.
    const std::vector<PrizeInfo>& items() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    using CatalogueList = const std::vector<PrizeInfo>& (PrizesManager::*)() const;
    PrizesItemsController(CatalogueList items, std::string keyId, std::string itemPrefixId,
                          std::string analyticsFromScreen, std::string viewPresenterPath);

private:
    bool IsPrizeList() const { return _itemPrefixId == PrizeInfo::PRIZE_PREFIX; }
    void ScrollTo(int selected);
    void ReleaseCells();

    PrizesItemsViewPresenter* _prizesItemsViewPresenter = nullptr;
    std::vector<PrizesListCellController*> _listCells;
    FrontEnd* _fe = nullptr;
    CatalogueList _items;
    std::string _keyId;
    std::string _itemPrefixId;
    std::string _analyticsFromScreen;
    std::string _viewPresenterPath;
    ScreenWiring _wiring;
    ScreenWiring _cellWiring;
};

}  // namespace pellark
