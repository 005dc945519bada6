// Moving between the front-end screens: the two view stacks, the back key and the default ball and
// table of a first start.
#include "FrontEndFixture.h"
#include "engine/prefs/Prefs.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesController.h"
#include "prizes/PrizesItemsViewPresenter.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "prizes/PrizesViewPresenter.h"
#include "ui/CurrencyBarController.h"
#include "ui/InfoOverlayController.h"
#include "ui/InfoOverlayViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"

namespace pellark::test {
namespace {

using engine::Prefs;

// The accessors go through fe() on each call and keep no pointer, so they still work after a game
// has been started and the front end loaded again. fe() must not be null when they are called.
class NavigationTest : public FrontEndTest {
protected:
    MainMenuViewPresenter* menu() const { return fe()->mainMenu()->viewPresenter(); }
    PrizesViewPresenter* prizesMenu() const { return fe()->prizes()->viewPresenter(); }
    InfoOverlayViewPresenter* info() const { return fe()->infoOverlay()->viewPresenter(); }
    const ViewPresenter* current() const { return fe()->screens().GetCurrentView(); }
    // A missing controller or a missing presenter counts as a hidden bar, so the expectation fails
    // instead of the test crashing.
    bool CurrencyBarShown() const {
        ViewPresenter* bar = fe()->currencyBar() ? fe()->currencyBar()->GetViewPresenter() : nullptr;
        return bar && bar->IsVisible();
    }
    // Ball list cells currently shown.
    int ShownBallCells() const {
        // Counts visible cells and not the length of the list, so the result can fall to 0 while
        // the list still holds its cells. Null entries are skipped.
        int shown = 0;
        for (PrizesListCellController* cell : fe()->prizesBalls()->listCells())
            if (cell && cell->viewPresenter()->IsVisible()) ++shown;
        return shown;
    }
    // Handed to Start as its preparation step by the test that taps InfoToggle. Without it the
    // menu shows RateButton, as the test of the prize lists expects.
    static void InfoToggleInsteadOfRate() { Prefs::SetInt(GameFlow::SHOW_MAINMENU_RATEGAME, 0); }
};

TEST_F(NavigationTest, FirstStartWritesTheDefaultBallAndTableThroughTheGuardedWriter) {
    Start();
    EXPECT_TRUE(Prefs::HasKey("TableTexture"));
    EXPECT_TRUE(Prefs::HasKey("BallTexture"));
    // A guarded value has a second entry under its key plus CHECK_SUFFIX. A plain Prefs::SetString
    // leaves none, so finding these entries shows which writer was used.
    EXPECT_TRUE(Prefs::HasKey(std::string("TableTexture") + PlayerPrefsManager::CHECK_SUFFIX));
    EXPECT_TRUE(Prefs::HasKey(std::string("BallTexture") + PlayerPrefsManager::CHECK_SUFFIX));
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("TableTexture"), "Sports");
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "Classic");
}

TEST_F(NavigationTest, PresentChoicesAreKeptEvenWhenTampered) {
    Start(engine::RuntimePlatform::LinuxPlayer, [] {
        PlayerPrefsManager::SetSafeString("BallTexture", "Zebra");
        Prefs::SetString("TableTexture", "Pirate");  // no check entry: reads as empty
    });
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "Zebra");
    // The raw entry survives although the guarded read gives an empty string. The default must
    // therefore depend on the key being present: deciding by the guarded read would replace
    // "Pirate" with "Sports".
    EXPECT_EQ(Prefs::GetString("TableTexture"), "Pirate");
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("TableTexture"), "");
}

TEST_F(NavigationTest, StartsOnTheMainMenuWithTheCurrencyBar) {
    Start();
    EXPECT_EQ(current(), menu());
    EXPECT_TRUE(menu()->IsVisible());
    EXPECT_FALSE(prizesMenu()->IsVisible());
    EXPECT_FALSE(info()->IsVisible());
    // The menu alone makes the depth 1. The currency bar is on show but counts in neither stack.
    EXPECT_EQ(fe()->screens().depth(), 1u);
    EXPECT_EQ(fe()->overlays().depth(), 0u);
    EXPECT_TRUE(CurrencyBarShown());
}

TEST_F(NavigationTest, BackClosesTheInformationOverlayAndTheToggleStaysOn) {
    Start(engine::RuntimePlatform::Android, InfoToggleInsteadOfRate);
    Tap(menu()->InfoToggle);
    ASSERT_TRUE(info()->IsVisible());
    ASSERT_EQ(fe()->overlays().depth(), 1u);

    // Taken after the tap on the toggle, so that the + 1 below covers the back key alone.
    int sounds = selectSounds();
    BackKey();
    EXPECT_FALSE(info()->IsVisible());
    EXPECT_EQ(fe()->overlays().depth(), 0u);
    EXPECT_EQ(current(), menu());
    EXPECT_TRUE(menu()->IsVisible());
    // The overlay uses up the key press. Had it reached the main menu as well, Android would have
    // been asked for the quit dialog.
    EXPECT_TRUE(native_->CallsOf(platform::NativeSide::SHOW_CUSTOM_DIALOG_2_BUTTON).empty());
    EXPECT_EQ(selectSounds(), sounds + 1);
    // Closing the overlay by key does not reset the toggle, so the next tap turns it off and only
    // the one after that opens the overlay again.
    EXPECT_TRUE(menu()->InfoToggle->IsOn());

    // Turning the toggle off now finds no overlay to close and leaves the menu alone.
    Tap(menu()->InfoToggle);
    EXPECT_FALSE(menu()->InfoToggle->IsOn());
    EXPECT_EQ(fe()->overlays().depth(), 0u);
    EXPECT_EQ(fe()->screens().depth(), 1u);
    EXPECT_TRUE(menu()->IsVisible());

    Tap(menu()->InfoToggle);
    EXPECT_TRUE(info()->IsVisible());
    EXPECT_EQ(fe()->overlays().depth(), 1u);
}

TEST_F(NavigationTest, BackOnTheMainMenuAsksForTheQuitDialogOnAndroidAndLinux) {
    struct Case {
        engine::RuntimePlatform platform;
        size_t dialogs;
    };
    for (Case c : {Case{engine::RuntimePlatform::Android, 1}, Case{engine::RuntimePlatform::LinuxPlayer, 1},
                   Case{engine::RuntimePlatform::IPhonePlayer, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // Each platform gets a start of its own inside the one test, paired with the TearDown at
        // the end of the loop.
        Start(c.platform);
        int sounds = selectSounds();
        BackKey();
        auto dialogs = native_->CallsOf(platform::NativeSide::SHOW_CUSTOM_DIALOG_2_BUTTON);
        // Has to stop the test on a wrong count, because dialogs[0] is read next.
        ASSERT_EQ(dialogs.size(), c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(dialogs[0].args, (std::vector<std::string>{"Quitting Game?", "Are you sure you want to quit?",
                                                                 "GameEngine", "OK", "CloseApplication", "",
                                                                 "Cancel"}));
        }
        // On each of the three platforms the key itself plays no select sound, keeps the menu
        // current and requests no quit, whether or not a dialog is asked for.
        EXPECT_EQ(selectSounds(), sounds);
        EXPECT_EQ(current(), menu());
        EXPECT_TRUE(menu()->IsVisible());
        EXPECT_FALSE(engine::Application::quitRequested());
        // The framework calls TearDown once more after the test body, so the fixture's version has
        // to bear two calls in a row.
        TearDown();
    }
}

TEST_F(NavigationTest, BackFromAListReturnsToThePrizesAndHidesItsCellsThenToTheMainMenu) {
    Start();
    Click(menu()->PrizesButton);
    ASSERT_EQ(current(), prizesMenu());
    EXPECT_FALSE(menu()->IsVisible());
    EXPECT_TRUE(CurrencyBarShown());

    Click(prizesMenu()->BallsButton);
    // The list opens by way of a load, so the current view is looked at only after that has ended.
    ASSERT_TRUE(WaitForLoads());
    PrizesItemsViewPresenter* balls = fe()->prizesBalls()->viewPresenter();
    ASSERT_EQ(current(), balls);
    // Main menu, prizes and ball list are stacked, which is why two back keys are needed to reach
    // the menu.
    EXPECT_EQ(fe()->screens().depth(), 3u);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::FE);
    EXPECT_EQ(ShownBallCells(), static_cast<int>(PrizesManager::instance->GetBallsInfo().size()));
    EXPECT_TRUE(CurrencyBarShown());

    BackKey();
    EXPECT_EQ(current(), prizesMenu());
    EXPECT_TRUE(prizesMenu()->IsVisible());
    EXPECT_FALSE(balls->IsVisible());
    // Cells have presenters with a visibility of their own, so they are checked apart from the
    // list's presenter.
    EXPECT_EQ(ShownBallCells(), 0);

    BackKey();
    EXPECT_EQ(current(), menu());
    EXPECT_TRUE(menu()->IsVisible());
    EXPECT_TRUE(menu()->RateButton->IsVisible());  // Setup ran again
    EXPECT_EQ(fe()->screens().depth(), 1u);
    EXPECT_TRUE(CurrencyBarShown());
}

TEST_F(NavigationTest, PrizesRequestedFromAGameOpenOverTheMainMenu) {
    Start();
    Click(menu()->PlayButton);
    ASSERT_TRUE(world_->StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::GAME; }));
    // The front end's object is gone during a game, so a presenter pointer taken before this point
    // must not be used after it.
    EXPECT_EQ(engine::GameObject::Find("FE"), nullptr);

    LoadManager::instance->LoadFE(GAME_STATE::PRIZES);
    ASSERT_TRUE(WaitForFrontEnd());
    // The accessors below dereference fe(), so a null here has to end the test.
    ASSERT_NE(fe(), nullptr);
    EXPECT_EQ(current(), prizesMenu());
    EXPECT_TRUE(prizesMenu()->IsVisible());
    EXPECT_FALSE(menu()->IsVisible());
    // Loading straight into the prizes still puts the main menu underneath, giving depth 2 and
    // somewhere for the back key to go.
    EXPECT_EQ(fe()->screens().depth(), 2u);

    BackKey();
    EXPECT_EQ(current(), menu());
    EXPECT_TRUE(menu()->IsVisible());
}

TEST_F(NavigationTest, BackOnAnEmptyStackOnlyShowsTheCurrencyBar) {
    Start();
    // Calls Back directly and not through the key, which on the main menu would ask for the quit
    // dialog and leave the stack as it is.
    fe()->Back();  // the main menu goes, as when Play leaves for a game
    ASSERT_EQ(fe()->screens().depth(), 0u);
    int sounds = selectSounds();
    BackKey();
    EXPECT_EQ(fe()->screens().depth(), 0u);
    EXPECT_FALSE(menu()->IsVisible());
    EXPECT_TRUE(CurrencyBarShown());
    // With nothing to close the key still plays the select sound once, unlike on the main menu,
    // where it plays none.
    EXPECT_EQ(selectSounds(), sounds + 1);
}

}  // namespace
}  // namespace pellark::test
