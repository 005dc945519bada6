// The three item lists: what each cell shows for the player's progress and choices, putting a ball
// or table to use, scrolling to the one in use, and the free-tickets cell.
#include <cmath>
#include <map>

#include "FrontEndFixture.h"
#include "app/ScoreManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UISystem.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/Catalogue.h"
#include "prizes/PrizesBallsController.h"
#include "prizes/PrizesController.h"
#include "prizes/PrizesItemsViewPresenter.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "prizes/PrizesPrizesController.h"
#include "prizes/PrizesTablesController.h"
#include "prizes/PrizesViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"
#include "view/NumberFormat.h"

namespace pellark::test {
namespace {

// The faces a cell can show. Owned has no widget of its own in StateOf: it is what remains when
// none of the others applies.
enum class CellState { Hidden, FreeTickets, Selected, Locked, Owned, Use };

// Gives the state as a word, so that a failed comparison prints "locked" rather than a number. The
// return after the switch serves values outside the enum.
const char* Name(CellState s) {
    switch (s) {
        case CellState::Hidden: return "hidden";
        case CellState::FreeTickets: return "free tickets";
        case CellState::Selected: return "selected";
        case CellState::Locked: return "locked";
        case CellState::Owned: return "owned";
        case CellState::Use: return "use";
    }
    return "?";
}

// What the player sees of a cell, read from its widgets alone.
CellState StateOf(const PrizesListCellController& cell) {
    const PrizesListCellViewPresenter* p = cell.viewPresenter();
    // The first match decides, so the order matters. A hidden cell is settled before its widgets
    // are asked, and the free-tickets button comes before the states of ordinary items.
    if (!p->IsVisible()) return CellState::Hidden;
    if (p->FreeTicketsButton->IsVisible()) return CellState::FreeTickets;
    if (p->SelectedImage->IsVisible()) return CellState::Selected;
    if (p->LockImage->IsVisible()) return CellState::Locked;
    if (p->UseButton->IsVisible()) return CellState::Use;
    return CellState::Owned;
}

// The widget must carry an Image component, as the result of the lookup is used directly.
engine::Color ColorOf(const ViewPresenter* widget) { return widget->GetComponent<engine::Image>()->color; }

// Opens a list the way a player does and reads its cells back. The three lists share the base
// PrizesItemsController, so the helpers work on balls, tables and prizes alike.
class ItemListTest : public FrontEndTest {
protected:
    enum class List { Balls, Tables, Prizes };

    PrizesItemsController* list(List which) const {
        switch (which) {
            case List::Balls: return fe()->prizesBalls();
            case List::Tables: return fe()->prizesTables();
            case List::Prizes: return fe()->prizesPrizes();
        }
        return nullptr;
    }

    // Main menu -> Prizes -> the list's tab, as the player goes.
    PrizesItemsController* Open(List which) {
        Click(fe()->mainMenu()->viewPresenter()->PrizesButton);
        PrizesViewPresenter* tabs = fe()->prizes()->viewPresenter();
        ButtonViewPresenter* tab = which == List::Balls    ? tabs->BallsButton
                                   : which == List::Tables ? tabs->TablesButton
                                                           : tabs->PrizesButton;
        Click(tab);
        // The loads are waited for before the caller touches the cells, and the check after it
        // makes sure that the tab led to this list and not to another.
        EXPECT_TRUE(WaitForLoads());
        PrizesItemsController* l = list(which);
        EXPECT_EQ(fe()->screens().GetCurrentView(), l->GetViewPresenter());
        return l;
    }

    // The name must be in the list, because callers use the result straight away. A missing one is
    // reported as a failure and gives null.
    static PrizesListCellController* Cell(PrizesItemsController* l, const std::string& name) {
        for (PrizesListCellController* c : l->listCells())
            if (c && c->itemName() == name) return c;
        ADD_FAILURE() << "no cell " << name;
        return nullptr;
    }

    // Every cell's state, with the games count of locked ones.
    static void ExpectStates(PrizesItemsController* l, const std::map<std::string, CellState>& special,
                             CellState otherwise) {
        const auto& items = l->items();
        // Items and cells run in parallel: cell i shows item i. The sizes must agree before both
        // are indexed together. An ASSERT here leaves this helper, not the test that called it.
        ASSERT_EQ(l->listCells().size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const PrizesListCellController* cell = l->listCells()[i];
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->itemName(), items[i].name);
            auto it = special.find(items[i].name);
            // Names in special have their own expected state; the others share one. This keeps the
            // tests short, as most balls are in the same state.
            CellState want = it == special.end() ? otherwise : it->second;
            EXPECT_STREQ(Name(StateOf(*cell)), Name(want)) << items[i].name;
        }
    }

    static std::string GamesText(PrizesItemsController* l, const std::string& name) {
        return Cell(l, name)->viewPresenter()->NumText->GetText();
    }

    // The position runs from 1 at the top of the list to 0 at the bottom.
    static float ScrollPosition(PrizesItemsController* l) {
        return l->viewPresenter()->ScrollView->GetComponent<engine::ScrollRect>()->verticalNormalizedPosition();
    }
};

// Without any games played, the balls that need games are locked and show how many they need. The
// others can be put to use at once, apart from Classic, which already is.
TEST_F(ItemListTest, ANewPlayersBallList) {
    Start();
    PrizesItemsController* balls = Open(List::Balls);
    ExpectStates(balls,
                 {{"Classic", CellState::Selected},
                  {"FreeTickets", CellState::FreeTickets},
                  {"Eyeball", CellState::Locked},
                  {"MiniBowling", CellState::Locked},
                  {"RedWhite", CellState::Locked}},
                 CellState::Use);
    EXPECT_EQ(balls->listCells()[1]->itemName(), "FreeTickets");
    EXPECT_EQ(GamesText(balls, "Eyeball"), "5,500");
    EXPECT_EQ(GamesText(balls, "MiniBowling"), "3,750");
    EXPECT_EQ(GamesText(balls, "RedWhite"), "1");
}

TEST_F(ItemListTest, AfterOneGameRedWhiteCanBePutToUse) {
    Start();
    // Set before the list is opened, so its cells are judged by one game: RedWhite needs 1 and
    // opens up, while MiniBowling needs 3,750 and stays locked.
    ScoreManager::SetGamesPlayed(1);
    PrizesItemsController* balls = Open(List::Balls);
    PrizesListCellController* redWhite = Cell(balls, "RedWhite");
    ASSERT_EQ(StateOf(*redWhite), CellState::Use);

    // The clicks that led here may have made sounds too, so the count is compared with its value
    // just before the click.
    int sounds = selectSounds();
    Click(redWhite->viewPresenter()->UseButton);
    EXPECT_EQ(selectSounds(), sounds + 1);
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "RedWhite");
    // The list has not been opened again, so the click itself must have moved the selected mark
    // from Classic to RedWhite.
    ExpectStates(balls,
                 {{"RedWhite", CellState::Selected},
                  {"FreeTickets", CellState::FreeTickets},
                  {"Eyeball", CellState::Locked},
                  {"MiniBowling", CellState::Locked}},
                 CellState::Use);
    EXPECT_EQ(StateOf(*Cell(balls, "Classic")), CellState::Use);
}

TEST_F(ItemListTest, TheTableListStartsWithSportsInUse) {
    Start();
    PrizesItemsController* tables = Open(List::Tables);
    ExpectStates(tables, {{"Sports", CellState::Selected}, {"FreeTickets", CellState::FreeTickets}}, CellState::Use);
    // The free-tickets cell counts as one of the five.
    EXPECT_EQ(tables->listCells().size(), 5u);

    Click(Cell(tables, "Pirate")->viewPresenter()->UseButton);
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("TableTexture"), "Pirate");
    EXPECT_EQ(StateOf(*Cell(tables, "Pirate")), CellState::Selected);
    EXPECT_EQ(StateOf(*Cell(tables, "Sports")), CellState::Use);
    // Balls and tables are stored under separate keys, so choosing a table must leave the ball as
    // it was.
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "Classic");
}

TEST_F(ItemListTest, PrizesAreOwnedOrLockedAndNeverInUse) {
    Start();
    PrizesItemsController* prizes = Open(List::Prizes);
    // The expected states are built from the items themselves: a prize that asks for games is
    // locked for a new player, and the rest are owned.
    std::map<std::string, CellState> special{{"FreeTickets", CellState::FreeTickets}};
    int locked = 0;
    for (const PrizeInfo& p : prizes->items())
        if (p.gamesPlayed > 0) {
            special[p.name] = CellState::Locked;
            ++locked;
        }
    // This number comes from the game's catalogue and must change with it when a prize that needs
    // games is added or removed. It also keeps the loops from passing with nothing locked.
    EXPECT_EQ(locked, 6);
    ExpectStates(prizes, special, CellState::Owned);
    EXPECT_EQ(prizes->listCells()[0]->itemName(), "FreeTickets");
    for (const PrizeInfo& p : prizes->items()) {
        if (p.gamesPlayed > 0) {
            EXPECT_EQ(GamesText(prizes, p.name), FormatN0(p.gamesPlayed)) << p.name;
        }
    }
}

TEST_F(ItemListTest, EachStatePaintsTheCellInItsColours) {
    Start();
    ScoreManager::SetGamesPlayed(0);
    PrizesItemsController* balls = Open(List::Balls);
    // The expected colours are read from a cell rather than written out, so repainting the cell
    // resource does not break the test as long as the colours stay distinct.
    const PrizesListCellController* any = balls->listCells()[0];
    const engine::Color dark{0.25f, 0.25f, 0.25f, 1}, white = engine::Color::White();
    struct Case {
        const char* name;
        engine::Color background, iconBox;
        bool iconShown;
        // Compared only when the icon is shown, so the value given for the free-tickets cell has
        // no effect.
        engine::Color tint;
    };
    // One ball for each state this list can show: selected, free tickets, locked and use. A ball
    // ready for use has the default background but an icon box in the selected colour, and a
    // locked one has its icon darkened to a quarter.
    const Case cases[] = {
        {"Classic", any->SelectedColor, any->SelectedColor, true, white},
        {"FreeTickets", any->RedeemTextColor, any->RedeemTextColor, false, white},
        {"Eyeball", any->ShopCellColor, any->ShopCellColor, true, dark},
        {"Zebra", any->DefaultCellColor, any->SelectedColor, true, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrizesListCellViewPresenter* p = Cell(balls, c.name)->viewPresenter();
        EXPECT_EQ(ColorOf(p->CellBackgroundImage), c.background);
        EXPECT_EQ(ColorOf(p->IconBoxImage), c.iconBox);
        EXPECT_EQ(p->IconButton->IsVisible(), c.iconShown);
        if (c.iconShown) {
            EXPECT_EQ(p->IconButton->GetImage(0)->color, c.tint);
        }
    }
    // The cell resource gives the four colours distinct values, so the states can be told apart.
    EXPECT_NE(any->SelectedColor, any->DefaultCellColor);
    EXPECT_NE(any->ShopCellColor, any->DefaultCellColor);
    EXPECT_NE(any->RedeemTextColor, any->SelectedColor);
    EXPECT_EQ(Cell(balls, "Eyeball")->viewPresenter()->NumText->GetComponent<engine::Label>()->color,
              any->SelectedColor);
}

TEST_F(ItemListTest, CellsAreStackedFromTheTopOneHeightMinusOneApart) {
    Start();
    PrizesItemsController* balls = Open(List::Balls);
    const auto& cells = balls->listCells();
    ASSERT_GT(cells.size(), 2u);
    // Neighbouring cells overlap by one unit. With a height of 100, say, the step is 99, and three
    // cells make a content height of 297 rather than 300.
    const float step = cells[0]->GetHeight() - 1.0f;
    // Positions fall from one cell to the next, so the later cell is subtracted from the earlier
    // one to get a positive step.
    for (size_t i = 1; i < cells.size(); ++i)
        EXPECT_NEAR(cells[i - 1]->GetPosition().y - cells[i]->GetPosition().y, step, 1e-3) << i;
    EXPECT_NEAR(balls->viewPresenter()->ScrollView->GetContentHeight(), step * static_cast<float>(cells.size()), 1e-3);
}

TEST_F(ItemListTest, ShowingAListScrollsToTheBallInUse) {
    struct Case {
        const char* ball;
        float position;
    };
    for (Case c : {Case{"Classic", 1.0f}, Case{"PiratePLSmiley", 0.0f}}) {
        SCOPED_TRACE(c.ball);
        // The choice is stored by the callback handed to Start, so it is in place before the list
        // is opened and scrolls to it.
        Start(engine::RuntimePlatform::LinuxPlayer, [&] { PlayerPrefsManager::SetSafeString("BallTexture", c.ball); });
        PrizesItemsController* balls = Open(List::Balls);
        EXPECT_NEAR(ScrollPosition(balls), c.position, 1e-4);
        // Called by hand so that each round gets a new front end. The test framework calls it once
        // more after the body, so it must bear being called twice.
        TearDown();
    }
}

TEST_F(ItemListTest, ABallInTheMiddleIsScrolledToInProportion) {
    Start(engine::RuntimePlatform::LinuxPlayer, [] { PlayerPrefsManager::SetSafeString("BallTexture", "Zebra"); });
    PrizesItemsController* balls = Open(List::Balls);
    const float step = balls->listCells()[0]->GetHeight() - 1.0f;
    // How many cells the list can scroll by: all of them less those that fit in the view. With 30
    // cells and a view 5 steps high this would be 25, and cell 12 would belong at 1 - 12 / 25 =
    // 0.52.
    const float span = static_cast<float>(balls->listCells().size()) -
                       balls->viewPresenter()->ScrollView->GetViewportHeight() / step;
    // With a smaller span the expected position would reach zero or go below it, and the test
    // would no longer look at a place in the middle.
    ASSERT_GT(span, 12.0f);  // Zebra is cell 12
    EXPECT_NEAR(ScrollPosition(balls), 1.0f - 12.0f / span, 1e-3);
}

TEST_F(ItemListTest, ThePrizeListAlwaysOpensAtTheTop) {
    Start();
    PrizesItemsController* prizes = Open(List::Prizes);
    auto* scroll = prizes->viewPresenter()->ScrollView->GetComponent<engine::ScrollRect>();
    // The list is first moved off the top; otherwise it would already be at 1 and the check could
    // not tell whether showing the cells scrolls.
    scroll->SetVerticalNormalizedPosition(0.3f);
    prizes->ShowListCells(true, true);
    EXPECT_NEAR(ScrollPosition(prizes), 1.0f, 1e-4);
}

TEST_F(ItemListTest, HidingAListHidesEveryCellAndItsStateWidgets) {
    Start();
    PrizesItemsController* balls = Open(List::Balls);
    balls->ShowListCells(false, false);
    for (const PrizesListCellController* cell : balls->listCells()) {
        const PrizesListCellViewPresenter* p = cell->viewPresenter();
        SCOPED_TRACE(cell->itemName());
        EXPECT_FALSE(p->IsVisible());
        // The widgets are asked one by one in addition to the cell's own view, so none of them may
        // be left switched on inside a hidden cell.
        for (const ViewPresenter* w : std::initializer_list<const ViewPresenter*>{
                 p->CellBackgroundImage, p->IconButton, p->UseButton, p->NumText, p->IconBoxImage, p->SelectedImage,
                 p->GPImage, p->LockImage, p->FreeTicketsImage, p->FreeTicketsText, p->FreeTicketsButton})
            EXPECT_FALSE(w->IsVisible());
        // Being invisible is not enough: the button must also refuse input.
        EXPECT_FALSE(p->UseButton->GetComponent<engine::Button>()->IsInteractable());
    }
}

TEST_F(ItemListTest, FreeTicketsOfferAVideoFromEveryListAndTheMenu) {
    struct Case {
        List list;
        const char* screen;
    };
    for (Case c : {Case{List::Balls, "Prizes Balls Menu"}, Case{List::Tables, "Prizes Tables Menu"},
                   Case{List::Prizes, "Prizes Prizes Menu"}}) {
        SCOPED_TRACE(c.screen);
        // The platform matters to the expectations, since the reported screen name begins with
        // "[Android]".
        Start(engine::RuntimePlatform::Android);
        PrizesItemsController* l = Open(c.list);
        int sounds = selectSounds();
        Click(Cell(l, "FreeTickets")->viewPresenter()->FreeTicketsButton);
        EXPECT_EQ(selectSounds(), sounds + 1);
        EXPECT_EQ(analytics_->screens.back(), std::string("[Android] PLK - ") + c.screen);
        ASSERT_FALSE(analytics_->properties.empty());
        // The extra brackets keep the commas inside the braces from being taken as separators
        // between the macro's arguments.
        EXPECT_EQ(analytics_->properties.back(), (std::pair<std::string, std::string>{"FROM_SCREEN", c.screen}));
        ASSERT_FALSE(analytics_->events.empty());
        EXPECT_EQ(analytics_->events.back(), "Incentivized_Ads|Click||0");
        auto alerts = native_->CallsOf(platform::NativeSide::SHOW_ALERT);
        // Exactly one alert is expected in every round, which relies on each round starting with a
        // clean record of native calls.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].args,
                  (std::vector<std::string>{"No Video Available",
                                            "No Video is available at this time.  Please try again later."}));
        TearDown();
    }
}


// How opaque an object draws: the product of the groups above it.
float DrawnAlpha(const engine::GameObject& o) {
    // The walk starts at the object itself and ends at the root. A group of 0.5 inside another of
    // 0.5 gives 0.25; a disabled group changes nothing.
    float a = 1;
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        for (engine::CanvasGroup* g : t->gameObject().GetComponents<engine::CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

class ItemListLookTest : public ItemListTest {};

// Every item says its name in words beside its icon, undimmed even over a locked item's darkened
// icon, and in words a player reads, not the item's id; an owned prize says so; the list has a
// scroll bar that comes and goes with it, and no cell reaches under that bar.
TEST_F(ItemListLookTest, NamesOwnedBadgesAndTheScrollBar) {
    Start();
    // Enough games to own some prizes while others stay locked; the two counts checked after the
    // loop make sure that both kinds really came up.
    ScoreManager::SetGamesPlayed(120);
    PrizesItemsController* prizes = Open(List::Prizes);
    int locked = 0, owned = 0;
    for (PrizesListCellController* cell : prizes->listCells()) {
        ASSERT_NE(cell, nullptr);
        PrizesListCellViewPresenter* p = cell->viewPresenter();
        // Checked before use, as the widgets are read through these pointers below.
        ASSERT_NE(p->NameText, nullptr);
        ASSERT_NE(p->OwnedImage, nullptr);
        CellState s = StateOf(*cell);
        SCOPED_TRACE(cell->itemName() + " " + Name(s));
        EXPECT_EQ(p->NameText->IsVisible(), s != CellState::FreeTickets);
        // StateOf calls a cell owned by elimination, so this is where the badge itself is tested,
        // both that it shows and that other states lack it.
        EXPECT_EQ(p->OwnedImage->IsVisible(), s == CellState::Owned);
        if (s != CellState::FreeTickets) {
            const std::string title = p->NameText->GetText();
            EXPECT_EQ(title, Catalogue::Game().PrizeTitle(cell->itemName()));
            EXPECT_EQ(title.find("prize_"), std::string::npos) << "a title, not the item's id";
            EXPECT_EQ(p->NameText->GetComponent<engine::Label>()->color, engine::Color::White());
            EXPECT_GT(DrawnAlpha(p->NameText->gameObject()), 0.99f);
            // A label draws on one line and past its end: a name must fit the cell as it is.
            EXPECT_LE(p->NameText->GetPreferredTextWidth(),
                      p->NameText->GetComponent<engine::RectTransform>()->rect().width);
        }
        if (s == CellState::Locked) ++locked;
        if (s == CellState::Owned) ++owned;
    }
    EXPECT_GT(locked, 0);
    EXPECT_GT(owned, 0);

    auto* scroll = prizes->viewPresenter()->ScrollView->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll->verticalScrollbar, nullptr) << "the list has a scroll bar";
    engine::Rect bar, cellRect;
    // The rectangle is filled in by the call, so its result is checked before the values are used.
    ASSERT_TRUE(engine::UISystem::ScreenRect(scroll->verticalScrollbar->gameObject(), bar));
    ASSERT_TRUE(engine::UISystem::ScreenRect(prizes->listCells()[0]->gameObject(), cellRect));
    // The first cell stands for the whole column. If it starts at x = 100 and is 500 wide, the bar
    // may not begin before 600.
    EXPECT_LE(cellRect.x + cellRect.width, bar.x) << "cells stop short of the scroll bar";
    EXPECT_GT(DrawnAlpha(scroll->verticalScrollbar->gameObject()), 0.99f);

    Click(prizes->viewPresenter()->BackButton);
    EXPECT_TRUE(WaitForLoads());
    // The scroll bar is still reached through the pointer taken earlier, so its object must
    // outlive leaving the screen. Its opacity is measured because the groups above it can fade it
    // out while the object stays in place.
    EXPECT_LT(DrawnAlpha(scroll->verticalScrollbar->gameObject()), 0.01f) << "the bar goes with its list";
}

}  // namespace
}  // namespace pellark::test
