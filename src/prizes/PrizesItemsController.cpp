/*
 * Builds and runs a scrolling list with one cell for each catalogue entry. LoadAssets creates the
 * panel and its cells, LoadIconAssets then fills in the pictures, and ShowListCells gives each
 * cell the state that fits the saved choice and the games played. Index i means the same entry in
 * the catalogue and in _listCells, and a null there marks a cell that could not be made. A cell
 * reports a choice or a video request through its notifications, and this controller answers by
 * repainting the list or starting the ad.
 */
#include "prizes/PrizesItemsController.h"

#include "app/GameFlow.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "online/AdInterstitial.h"
#include "online/Analytics.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PhoneOnly.h"
#include "prizes/PrizesItemsViewPresenter.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesManager.h"
#include "app/FrontEnd.h"
#include "view/ScreenLoader.h"

namespace pellark {

// The prefix decides how the list behaves: IsPrizeList compares it with PRIZE_PREFIX, which
// changes both the state of unlocked cells and the scrolling.
PrizesItemsController::PrizesItemsController(CatalogueList items, std::string keyId, std::string itemPrefixId,
                                             std::string analyticsFromScreen, std::string viewPresenterPath)
    : _items(items),
      _keyId(std::move(keyId)),
      _itemPrefixId(std::move(itemPrefixId)),
      _analyticsFromScreen(std::move(analyticsFromScreen)),
      _viewPresenterPath(std::move(viewPresenterPath)) {}

void PrizesItemsController::Awake() { _fe = gameObject().GetComponentInParent<FrontEnd>(); }

void PrizesItemsController::OnDestroy() {
    _wiring.DisconnectAll();
    _cellWiring.DisconnectAll();
}

// Calls the getter chosen by the subclass on the current PrizesManager. The static empty vector
// lets a reference be returned when there is no manager.
const std::vector<PrizeInfo>& PrizesItemsController::items() const {
    static const std::vector<PrizeInfo> none;
    return PrizesManager::instance ? (PrizesManager::instance->*_items)() : none;
}

ViewPresenter* PrizesItemsController::GetViewPresenter() const { return _prizesItemsViewPresenter; }

engine::Routine PrizesItemsController::LoadAssets() {
    co_await ScreenLoader::Load(*this, _viewPresenterPath, _prizesItemsViewPresenter, ScreenLoader::Place::Behind);
    PrizesItemsViewPresenter* panel = _prizesItemsViewPresenter;
    if (!panel) co_return;
    engine::Transform* content = panel->ScrollView ? panel->ScrollView->GetContentTransform() : nullptr;
    auto* contentRect = content ? content->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const float s = contentRect ? contentRect->lossyScale().y : 1.0f;
    const std::vector<PrizeInfo>& entries = items();
    const size_t count = entries.size();
    // Sized before the prefab arrives and filled with nulls, so a cell that fails to load leaves a
    // hole instead of shifting the later cells away from their entries.
    _listCells.assign(count, nullptr);

    auto request = engine::Resources::LoadAsync<engine::Prefab>(CELL_PATH);
    co_await request;
    if (content && request->asset) {
        const float n = static_cast<float>(count);
        for (size_t i = 0; i < count; ++i) {
            engine::GameObject* obj = engine::GameObject::Instantiate(*request->asset, content);
            auto* cell = obj ? obj->GetComponent<PrizesListCellController>() : nullptr;
            if (!cell) {
                engine::GameObject::Destroy(obj);
                continue;
            }
            // Stacked from the top down, one cell height minus one unit apart so neighbouring frames
            // overlap, and centred on where the cell was made.
            const float step = cell->GetHeight() - 1.0f;
            engine::Vec3 p = cell->GetPosition();
            // The factor s turns list units into the scaled units of the position. With three
            // cells 101 high and s = 1, step is 100 and the offsets are +100, 0 and -100.
            p.y += s * (step * 0.5f * (n - 1.0f) - step * static_cast<float>(i));
            cell->SetPosition(p);
            cell->SetItemKey(_keyId);
            cell->SetItemName(entries[i].name);
            // An entry without a title falls back to its catalogue name, so the label has text to
            // show.
            cell->SetItemTitle(entries[i].title.empty() ? entries[i].name : entries[i].title);
            _cellWiring.Connect(*cell, cell->SelectedItem, this, &PrizesItemsController::OnSelectedItem);
            _cellWiring.Connect(*cell, cell->PlayRewardedVideo, this, &PrizesItemsController::OnPlayRewardedVideo);
            _listCells[i] = cell;
        }
        // The first cell's height stands for all of them: three cells 101 high give a content
        // height of 300. If that cell is missing, the content height stays as it was.
        if (!_listCells.empty() && _listCells[0] && panel->ScrollView)
            panel->ScrollView->SetContentHeight((_listCells[0]->GetHeight() - 1.0f) * n);
    }
    _wiring.Connect(panel->BackButton, this, &PrizesItemsController::Back);
    // A panel already on screen when loading ends gets its cells painted now, without moving the
    // scroll position.
    if (panel->IsVisible()) ShowListCells(true, false);
}

// Drops the subscriptions and the pointers; the cell objects are not destroyed here.
void PrizesItemsController::ReleaseCells() {
    _cellWiring.DisconnectAll();
    _listCells.clear();
}

void PrizesItemsController::UnloadAssets() {
    // Has to come before ReleaseCells, which empties the list this call walks to clear the icons.
    UnloadIconAssets();
    ReleaseCells();
    if (_prizesItemsViewPresenter) {
        _wiring.DisconnectAll();
        _prizesItemsViewPresenter = nullptr;
    }
}

// Loads the pictures one after another, so LoadAssets must have made the cells first; with no
// cells the loop ends at once. A picture that fails to load gives its cell an empty sprite.
engine::Routine PrizesItemsController::LoadIconAssets() {
    const std::vector<PrizeInfo>& entries = items();
    for (size_t i = 0; i < entries.size() && i < _listCells.size(); ++i) {
        if (entries[i].icon.empty()) continue;
        std::string path = entries[i].icon;
        auto request = engine::Resources::LoadAsync<engine::Texture>(path);
        co_await request;
        // The list may have been unloaded while the picture was on its way.
        if (i >= _listCells.size() || !_listCells[i]) continue;
        engine::Sprite sprite;
        if (request->asset) sprite = engine::Sprite{path, request->asset};
        _listCells[i]->SetIcon(std::move(sprite));
    }
}

void PrizesItemsController::UnloadIconAssets() {
    for (PrizesListCellController* cell : _listCells)
        if (cell) cell->SetIcon({});
}

// The preference holds the bare entry name, without the item prefix, just as the cell's Use stores
// it.
bool PrizesItemsController::IsSelected(const std::string& name) const {
    return PlayerPrefsManager::GetSafeString(_keyId) == name;
}

// The order of the tests settles which state wins: an entry in use shows as selected even if its
// games count has not been reached. ShowListCell comes before the state setter, which switches on
// its own badge or button but switches off no other state's.
void PrizesItemsController::ShowListCells(bool show, bool updatePosition) {
    const std::vector<PrizeInfo>& entries = items();
    const int gamesPlayed = ScoreManager::GetGamesPlayed();
    int selected = -1;
    for (size_t i = 0; i < _listCells.size() && i < entries.size(); ++i) {
        PrizesListCellController* cell = _listCells[i];
        if (!cell) continue;
        cell->ShowListCell(show);
        if (!show) continue;
        const PrizeInfo& entry = entries[i];
        if (entry.themeId == "FreeTickets") {
            cell->SetFreeTickets();
        } else if (IsSelected(entry.name)) {
            cell->SetSelectedCell();
            selected = static_cast<int>(i);
        } else if (entry.gamesPlayed > gamesPlayed) {
            // An entry needing 50 games is locked at 49 and open at 50.
            cell->SetGPCell(entry.gamesPlayed);
        } else if (IsPrizeList()) {
            cell->SetRedeemedCell();
        } else {
            cell->SetUseCell();
        }
    }
    if (show && updatePosition) ScrollTo(selected);
}

// Position 1 is the top and 0 the bottom. The prize list goes to the top; the others bring the
// entry in use into view and stay put when there is none.
void PrizesItemsController::ScrollTo(int selected) {
    ScrollViewPresenter* scroll = _prizesItemsViewPresenter ? _prizesItemsViewPresenter->ScrollView : nullptr;
    if (!scroll) return;
    if (IsPrizeList()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    if (selected < 0 || !_listCells[static_cast<size_t>(selected)]) return;
    const float step = _listCells[static_cast<size_t>(selected)]->GetHeight() - 1.0f;
    if (step <= 0) return;
    const float a = static_cast<float>(selected);
    // Counted in cells: ten cells with a step of 100 in a viewport of 400 give visible = 4 and
    // span = 6. Entry 3 then scrolls to 1 - 3/6 = 0.5, while entry 8 lies beyond the span and goes
    // to the bottom.
    const float visible = scroll->GetViewportHeight() / step;
    const float span = static_cast<float>(_listCells.size()) - visible;
    if (span < a) scroll->SetVerticalNormalizedPosition(0.0f);
    // With the first cell in use and the whole list in view there is nothing to scroll: stay at the top.
    else if (span <= 0) scroll->SetVerticalNormalizedPosition(1.0f);
    else scroll->SetVerticalNormalizedPosition(1.0f - a / span);
}

void PrizesItemsController::Back(const void*, const engine::EventArgs&) {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
    if (_fe) _fe->Back();
    ShowListCells(false, false);
}

// Repaints the whole list because the old choice must lose its mark as the new one gains it. The
// scroll position is left alone so the list does not jump under the player.
void PrizesItemsController::OnSelectedItem(const void*, const engine::EventArgs&) { ShowListCells(true, false); }

void PrizesItemsController::OnPlayRewardedVideo(const void*, const engine::EventArgs&) {
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android) Analytics::TrackScreen("[Android] PLK - " + _analyticsFromScreen);
    else if (platform == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - " + _analyticsFromScreen);
    Analytics::SetUserProperty(Analytics::DIMENSION::FROM_SCREEN, _analyticsFromScreen);
    Analytics::LogEvent("Incentivized_Ads", "Click", "", 0);
    // On the Linux desktop ExplainFreeTickets shows its alert and returns true, so no ad is
    // requested; the click has already been logged by then.
    if (!PhoneOnly::ExplainFreeTickets() && AdInterstitial::instance)
        AdInterstitial::instance->ShowAd(AdInterstitial::LOCATION::FreeTicketsVideo);
}

}  // namespace pellark
