/*
 * Runs the front end: it finds the screen controllers among its children, loads and unloads their
 * panels and decides which one is on view. Screens and overlays sit in two separate view
 * controllers, so an overlay opens and closes without touching the screen beneath it. The Show
 * methods move forward, Back and OverlaysBack return, and the Escape key picks between the two.
 * LoadAssets has to run before the Show methods have panels to work with.
 */
#include "ui/FE.h"

#include "app/GameFlow.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "online/NativeUtilities.h"
#include "persist/PlayerPrefsManager.h"
#include "platform/NativeMessage.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesController.h"
#include "prizes/PrizesOverlayController.h"
#include "prizes/PrizesPrizesController.h"
#include "prizes/PrizesTablesController.h"
#include "ui/CurrencyBarController.h"
#include "ui/InfoOverlayController.h"
#include "ui/MainMenuController.h"
#include "ui/RateGameController.h"
#include "view/ViewPresenter.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}

// Gives null both for a missing controller and for one whose panel is not loaded, so callers need
// a single check.
template <typename T>
ViewPresenter* ViewOf(const T* controller) {
    return controller ? controller->GetViewPresenter() : nullptr;
}
}  // namespace

// The lookups are done once, and later uses of these pointers are guarded against null, so a front
// end may lack some of the controllers.
void FE::Awake() {
    engine::GameObject& self = gameObject();
    _infoOverlayController = self.GetComponentInChildren<InfoOverlayController>(true);
    _mainMenuController = self.GetComponentInChildren<MainMenuController>(true);
    _rateGameController = self.GetComponentInChildren<RateGameController>(true);
    _prizesController = self.GetComponentInChildren<PrizesController>(true);
    _prizesOverlayController = self.GetComponentInChildren<PrizesOverlayController>(true);
    _prizesBallsController = self.GetComponentInChildren<PrizesBallsController>(true);
    _prizesTablesController = self.GetComponentInChildren<PrizesTablesController>(true);
    _prizesPrizesController = self.GetComponentInChildren<PrizesPrizesController>(true);
    _currencyBarController = self.GetComponentInChildren<CurrencyBarController>(true);
}

// Only a missing key gets its default, so a choice saved earlier is kept. Table and ball are
// tested apart because either may be missing alone.
void FE::Start() {
    // Written through the guarded writer, so the game driver reads them back intact.
    if (!engine::Prefs::HasKey(PlayerPrefsManager::TABLE_TEXTURE))
        PlayerPrefsManager::SetSafeString(PlayerPrefsManager::TABLE_TEXTURE, DEFAULT_TABLE);
    if (!engine::Prefs::HasKey(PlayerPrefsManager::BALL_TEXTURE))
        PlayerPrefsManager::SetSafeString(PlayerPrefsManager::BALL_TEXTURE, DEFAULT_BALL);
}

void FE::OnDestroy() {
    _prizesBallsController = nullptr;
    _prizesTablesController = nullptr;
    _prizesPrizesController = nullptr;
}

// Each co_await finishes one panel before the next begins, so the loads never overlap. A missing
// controller is skipped and the rest still load.
engine::Routine FE::LoadAssets() {
    // One panel after another, in the order the screens are stacked behind each other.
    if (_mainMenuController) co_await _mainMenuController->LoadAssets();
    if (_prizesBallsController) co_await _prizesBallsController->LoadAssets();
    if (_prizesPrizesController) co_await _prizesPrizesController->LoadAssets();
    if (_prizesTablesController) co_await _prizesTablesController->LoadAssets();
    if (_prizesController) co_await _prizesController->LoadAssets();
    if (_prizesOverlayController) co_await _prizesOverlayController->LoadAssets();
    if (_rateGameController) co_await _rateGameController->LoadAssets();
    if (_currencyBarController) co_await _currencyBarController->LoadAssets();
}

// The controllers release their panels first, while the objects they live on still exist; only
// then are the objects destroyed.
void FE::UnloadAssets() {
    if (_currencyBarController) _currencyBarController->UnloadAssets();
    if (_rateGameController) _rateGameController->UnloadAssets();
    if (_prizesController) _prizesController->UnloadAssets();
    if (_prizesTablesController) _prizesTablesController->UnloadAssets();
    if (_prizesPrizesController) _prizesPrizesController->UnloadAssets();
    if (_prizesBallsController) _prizesBallsController->UnloadAssets();
    if (_prizesOverlayController) _prizesOverlayController->UnloadAssets();
    if (_mainMenuController) _mainMenuController->UnloadAssets();
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name() == "UI") {
            // The loop ends right after this, so the list of children is not walked further once
            // one of them is on its way out.
            engine::GameObject::Destroy(&child->gameObject());
            break;
        }
    // Kept last, since everything above works through this object's members and children.
    engine::GameObject::Destroy(&gameObject());
}

// Icons are loaded and unloaded list by list, apart from the panels, so one list's pictures can be
// let go while its panel stays loaded.
engine::Routine FE::LoadBallsIcons() {
    if (_prizesBallsController) co_await _prizesBallsController->LoadIconAssets();
}

engine::Routine FE::LoadTablesIcons() {
    if (_prizesTablesController) co_await _prizesTablesController->LoadIconAssets();
}

engine::Routine FE::LoadPrizesIcons() {
    if (_prizesPrizesController) co_await _prizesPrizesController->LoadIconAssets();
}

void FE::UnloadBallsIcons() {
    if (_prizesBallsController) _prizesBallsController->UnloadIconAssets();
}

void FE::UnloadTablesIcons() {
    if (_prizesTablesController) _prizesTablesController->UnloadIconAssets();
}

void FE::UnloadPrizesIcons() {
    if (_prizesPrizesController) _prizesPrizesController->UnloadIconAssets();
}

void FE::ShowMainMenu() {
    _feController.NextView(ViewOf(_mainMenuController));
    // The menu is set up on each arrival, here and in Back, so it does not keep what it showed on
    // the last visit.
    MainMenuSetup();
    ShowCurrencyBar();
}

void FE::ShowPrizes() {
    // Written before the screen is shown, so it does not open with an old total.
    if (_prizesController) _prizesController->SetNumTickets(ScoreManager::GetTickets());
    _feController.NextView(ViewOf(_prizesController));
    ShowCurrencyBar();
}

void FE::ShowPrizesBalls() {
    _feController.NextView(ViewOf(_prizesBallsController));
    ShowCurrencyBar();
    // Follows NextView, so the cells are handled once the list is the current view; the tables and
    // prizes lists keep the same order.
    if (_prizesBallsController) _prizesBallsController->ShowListCells(true, true);
}

void FE::ShowPrizesTables() {
    _feController.NextView(ViewOf(_prizesTablesController));
    ShowCurrencyBar();
    if (_prizesTablesController) _prizesTablesController->ShowListCells(true, true);
}

void FE::ShowPrizesPrizes() {
    _feController.NextView(ViewOf(_prizesPrizesController));
    ShowCurrencyBar();
    if (_prizesPrizesController) _prizesPrizesController->ShowListCells(true, true);
}

void FE::ShowRateGame() {
    _feController.NextView(ViewOf(_rateGameController));
    ShowCurrencyBar();
}

void FE::MainMenuSetup() {
    if (_mainMenuController) _mainMenuController->Setup();
}

void FE::Back() {
    _feController.PreviousView();
    // Tested after the step back, so the menu is set up only if it is the screen that has come
    // into view.
    if (ViewPresenter* menu = ViewOf(_mainMenuController); menu && menu->IsVisible()) MainMenuSetup();
    ShowCurrencyBar();
}

// Called after each change of screen in this class, so the bar ends up shown whatever the switch
// did to it.
void FE::ShowCurrencyBar() {
    if (ViewPresenter* bar = ViewOf(_currencyBarController)) bar->Show(true);
}

void FE::LoadPrizesBalls() {
    // The routine belongs to LoadManager but is started on this component. Without a LoadManager
    // the request is dropped.
    if (LoadManager::instance) StartRoutine(LoadManager::instance->LoadPrizesBalls());
}

void FE::LoadPrizesTables() {
    if (LoadManager::instance) StartRoutine(LoadManager::instance->LoadPrizesTables());
}

void FE::LoadPrizesPrizes() {
    if (LoadManager::instance) StartRoutine(LoadManager::instance->LoadPrizesPrizes());
}

void FE::ShowMainMenuInfoOverlay() { _overlayController.NextView(ViewOf(_infoOverlayController)); }

void FE::ShowPrizesOverlay(engine::Sprite sprite, engine::Color color) {
    // Set before the overlay opens, so the picture of the item viewed last is not seen first.
    if (_prizesOverlayController) _prizesOverlayController->SetSpriteImage(std::move(sprite), color);
    _overlayController.NextView(ViewOf(_prizesOverlayController));
}

void FE::OverlaysBack() {
    // Must come first, because the test below asks which overlay is left on view. The empty sprite
    // passed there also stops a larger picture that is still loading.
    _overlayController.PreviousView();
    // The zoomed prize's large picture is let go once it is off the screen, so it is released with
    // the unused assets instead of waiting for the next zoom.
    if (_prizesOverlayController && _overlayController.GetCurrentView() != ViewOf(_prizesOverlayController))
        _prizesOverlayController->SetSpriteImage({}, engine::Color::White());
}

void FE::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// The null test matters: without it, a controller with no view would count as current whenever no
// screen is on view.
bool FE::IsCurrentScreen(const void* presenter) const {
    return presenter && _feController.GetCurrentView() == presenter;
}

void FE::OnBackKey() {
    // An open overlay takes the key and ends the method, so one press closes the overlay and
    // leaves the screen under it alone.
    if (_overlayController.GetCurrentView()) {
        PlaySelect();
        OverlaysBack();
        return;
    }
    // The screens' Back methods have the signature of event handlers, so a direct call has to
    // supply a sender and empty arguments.
    const engine::EventArgs none;
    if (IsCurrentScreen(ViewOf(_mainMenuController))) {
        // Android's native side shows the quit dialog and Linux draws it; elsewhere the window's own
        // close button quits.
        NativeUtilities::ShowCustomDialog2Button("Quitting Game?", "Are you sure you want to quit?",
                                                 platform::NativeMessage::GAME_ENGINE, "OK",
                                                 platform::NativeMessage::CLOSE_APPLICATION, "", "Cancel");
    } else if (IsCurrentScreen(ViewOf(_prizesController))) {
        // The controller needs no null check here: a missing one gives a null view, which
        // IsCurrentScreen has already turned down. The branches below rely on the same rule.
        _prizesController->Back(this, none);
    } else if (IsCurrentScreen(ViewOf(_prizesBallsController))) {
        _prizesBallsController->Back(this, none);
    } else if (IsCurrentScreen(ViewOf(_prizesTablesController))) {
        _prizesTablesController->Back(this, none);
    } else if (IsCurrentScreen(ViewOf(_prizesPrizesController))) {
        _prizesPrizesController->Back(this, none);
    } else if (IsCurrentScreen(ViewOf(_rateGameController))) {
        _rateGameController->Back(this, none);
    } else {
        // For a view not named above, or none at all: the select sound and a plain step back.
        PlaySelect();
        Back();
    }
}

}  // namespace pellark
