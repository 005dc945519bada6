// The prizes menu around the item lists: switching lists swaps the icons held in memory, the zoomed
// icon overlay, and the menu's own free-tickets button.
#include "FrontEndFixture.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PhoneOnly.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesController.h"
#include "prizes/PrizesItemsViewPresenter.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "prizes/PrizesOverlayController.h"
#include "prizes/PrizesOverlayViewPresenter.h"
#include "prizes/PrizesTablesController.h"
#include "prizes/PrizesViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"

namespace pellark::test {
namespace {

// Tests here call Start first: it makes the world, and the helpers below reach the screens through
// fe(), which finds nothing before that.
class PrizesScreensTest : public FrontEndTest {
protected:
    PrizesViewPresenter* tabs() const { return fe()->prizes()->viewPresenter(); }
    void OpenPrizes() { Click(fe()->mainMenu()->viewPresenter()->PrizesButton); }

    // One table icon stands for the whole generated set; without it the loading test is skipped.
    static bool IconsAreBuilt() {
        return engine::Resources::Resolve("Classic/Icons/Tables/thumbnail_theme_sport", engine::Texture::kExtensions)
            .has_value();
    }
    static int IconsShown(const PrizesItemsController* l) {
        int n = 0;
        for (const PrizesListCellController* c : l->listCells())
            if (c->viewPresenter()->IconButton->GetSprite(0)) ++n;
        return n;
    }
    // The number IconsShown should reach. Entries with an empty icon path, such as free tickets,
    // have nothing to load.
    static int EntriesWithIcons(const PrizesItemsController* l) {
        int n = 0;
        for (const PrizeInfo& p : l->items())
            if (!p.icon.empty()) ++n;
        return n;
    }
    // The cells that have their icon are the first ones of the list (free-tickets cells have none).
    static bool IconsArriveInListOrder(const PrizesItemsController* l) {
        // Set at the first cell that should have an icon and has none; an icon after it means the
        // order was broken. Loaded, free tickets, loaded, missing passes, while loaded, missing,
        // loaded fails.
        bool gap = false;
        for (size_t i = 0; i < l->listCells().size(); ++i) {
            // Cells and entries are matched by index, so the two must be in the same order.
            if (l->items()[i].icon.empty()) continue;
            bool has = bool(l->listCells()[i]->viewPresenter()->IconButton->GetSprite(0));
            if (has && gap) return false;
            if (!has) gap = true;
        }
        return true;
    }
};

// Fills the table list first so that there are icons to release, then goes back and opens the
// balls while watching the counts after each step.
TEST_F(PrizesScreensTest, OpeningTheBallsReleasesTheTableIconsFirstAndLoadsOneIconAtATime) {
    Start();
    if (!IconsAreBuilt()) GTEST_SKIP() << "the catalogue icons come from the asset generator, not built here";
    OpenPrizes();
    Click(tabs()->TablesButton);
    ASSERT_TRUE(WaitForLoads());
    PrizesTablesController* tables = fe()->prizesTables();
    EXPECT_EQ(IconsShown(tables), EntriesWithIcons(tables));
    EXPECT_EQ(tables->listCells()[0]->viewPresenter()->IconButton->GetSprite(0).path, tables->items()[0].icon);

    BackKey();
    PrizesBallsController* balls = fe()->prizesBalls();
    Click(tabs()->BallsButton);
    // Click runs one step, and the table icons must be gone by the end of it, ahead of the wait
    // for the ball icons.
    EXPECT_EQ(IconsShown(tables), 0);
    int previous = 0;
    bool oneAtATime = true;
    while (LoadManager::instance->isLoading) {
        world_->Step();
        int now = IconsShown(balls);
        // After 4 icons the next step may show 4 or 5; 3 would mean one was lost and 6 that two
        // came together. The flag gathers the result so that a failure is reported once.
        if (now < previous || now > previous + 1) oneAtATime = false;
        if (!IconsArriveInListOrder(balls)) oneAtATime = false;
        previous = now;
    }
    world_->Step(2);
    EXPECT_TRUE(oneAtATime);
    EXPECT_EQ(IconsShown(balls), EntriesWithIcons(balls));
    EXPECT_EQ(IconsShown(tables), 0);
    EXPECT_EQ(fe()->screens().GetCurrentView(), balls->GetViewPresenter());
}

TEST_F(PrizesScreensTest, TheZoomedIconShowsALockedItemDarkAndClosingKeepsTheScroll) {
    // The preference is written before boot, as the front end would otherwise start without it.
    // Zebra is towards the middle of the balls, at index 12 of 30.
    Start(engine::RuntimePlatform::LinuxPlayer, [] { PlayerPrefsManager::SetSafeString("BallTexture", "Zebra"); });
    OpenPrizes();
    Click(tabs()->BallsButton);
    ASSERT_TRUE(WaitForLoads());
    PrizesBallsController* balls = fe()->prizesBalls();
    auto* scroll = balls->viewPresenter()->ScrollView->GetComponent<engine::ScrollRect>();
    const float position = scroll->verticalNormalizedPosition();
    // At either end of the scroll range, a list that jumped there on closing could pass for one
    // that kept its place.
    ASSERT_GT(position, 0.0f);
    ASSERT_LT(position, 1.0f);

    PrizesListCellController* eyeball = nullptr;
    // Found by name, not by position. Eyeball takes 5500 games, so a fresh save has it locked.
    for (PrizesListCellController* c : balls->listCells())
        if (c->itemName() == "Eyeball") eyeball = c;
    ASSERT_NE(eyeball, nullptr);
    ButtonViewPresenter* icon = eyeball->viewPresenter()->IconButton;
    int sounds = selectSounds();
    Click(icon);
    EXPECT_EQ(selectSounds(), sounds + 1);

    PrizesOverlayViewPresenter* overlay = fe()->prizesOverlay()->viewPresenter();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsVisible());
    // The overlay goes on a stack of its own, and the ball list stays the current screen beneath
    // it.
    EXPECT_EQ(fe()->overlays().GetCurrentView(), overlay);
    EXPECT_EQ(fe()->screens().GetCurrentView(), balls->GetViewPresenter());
    EXPECT_EQ(overlay->IconImage->GetComponent<engine::Image>()->color, (engine::Color{0.25f, 0.25f, 0.25f, 1}));
    // The zoom shows the icon's own picture drawn at the zoom's size, not the list's small one
    // stretched: 420 canvas units are 709 pixels on a 1080 x 1920 phone.
    ASSERT_TRUE(world_->StepUntil(
        [&] { return overlay->IconImage->GetSpriteImage().path != icon->GetSprite(0).path; }, 60));
    // Copied once the path has changed, which can take some steps: until then the overlay holds
    // the list's own icon.
    const engine::Sprite zoomed = overlay->IconImage->GetSpriteImage();
    EXPECT_EQ(zoomed.path, icon->GetSprite(0).path + PrizesOverlayController::ZOOM_SUFFIX);
    ASSERT_NE(zoomed.texture, nullptr);
    EXPECT_GE(zoomed.texture->width(), 709);

    Click(overlay->PrizeButton);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FALSE(overlay->IconImage->GetSpriteImage()) << "the large picture is let go";
    EXPECT_EQ(fe()->overlays().depth(), 0u);
    EXPECT_EQ(fe()->screens().GetCurrentView(), balls->GetViewPresenter());
    EXPECT_TRUE(balls->GetViewPresenter()->IsVisible());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), position, 1e-4);
}

// Two presses undo two levels: the first empties the overlay stack and leaves the list up, the
// second returns from the list to the prizes menu.
TEST_F(PrizesScreensTest, TheBackKeyClosesTheZoomedIconBeforeTheList) {
    Start();
    OpenPrizes();
    Click(tabs()->BallsButton);
    ASSERT_TRUE(WaitForLoads());
    PrizesBallsController* balls = fe()->prizesBalls();
    Click(balls->listCells()[0]->viewPresenter()->IconButton);
    ASSERT_EQ(fe()->overlays().depth(), 1u);

    BackKey();
    EXPECT_EQ(fe()->overlays().depth(), 0u);
    EXPECT_FALSE(fe()->prizesOverlay()->viewPresenter()->IsVisible());
    EXPECT_EQ(fe()->screens().GetCurrentView(), balls->GetViewPresenter());
    EXPECT_TRUE(balls->listCells()[0]->viewPresenter()->IsVisible());

    BackKey();
    EXPECT_EQ(fe()->screens().GetCurrentView(), tabs());
}

// On Android one tap plays the select sound, reports the screen and an advert click to analytics,
// and ends in one native alert with the menu still current.
TEST_F(PrizesScreensTest, TheMenusFreeTicketsButtonAsksForAVideo) {
    Start(engine::RuntimePlatform::Android);
    OpenPrizes();
    int sounds = selectSounds();
    Click(tabs()->FreeTicketsButton);
    EXPECT_EQ(selectSounds(), sounds + 1);
    ASSERT_FALSE(analytics_->screens.empty());
    EXPECT_EQ(analytics_->screens.back(), "[Android] PLK - Prizes Menu");
    EXPECT_EQ(analytics_->properties.back(), (std::pair<std::string, std::string>{"FROM_SCREEN", "Prizes Menu"}));
    EXPECT_EQ(analytics_->events.back(), "Incentivized_Ads|Click||0");
    EXPECT_EQ(native_->CallsOf(platform::NativeSide::SHOW_ALERT).size(), 1u);
    EXPECT_EQ(fe()->screens().GetCurrentView(), tabs());
}

// The Linux desktop shows no videos: the button says so, and no advert is asked for.
TEST_F(PrizesScreensTest, OnLinuxTheFreeTicketsButtonSaysThatOnlyPhonesShowVideos) {
    Start();
    OpenPrizes();
    Click(tabs()->FreeTicketsButton);
    auto alerts = native_->CallsOf(platform::NativeSide::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    // The title comes before the body in the recorded arguments, and both come from PhoneOnly, so
    // rewording them there needs no edit here.
    EXPECT_EQ(alerts[0].args, (std::vector<std::string>{PhoneOnly::FREE_TICKETS_TITLE, PhoneOnly::FREE_TICKETS_BODY}));
    EXPECT_EQ(fe()->screens().GetCurrentView(), tabs());
}

// Leaving must hide the prizes menu as well as bring up the main menu; checking the current view
// alone would miss a menu left showing.
TEST_F(PrizesScreensTest, TheMainMenuButtonReturnsToTheMainMenu) {
    Start();
    OpenPrizes();
    Click(tabs()->MainMenuButton);
    EXPECT_EQ(fe()->screens().GetCurrentView(), fe()->mainMenu()->GetViewPresenter());
    EXPECT_TRUE(fe()->mainMenu()->GetViewPresenter()->IsVisible());
    EXPECT_FALSE(tabs()->IsVisible());
}

}  // namespace
}  // namespace pellark::test
