/*
 * Clicks through the game's screens and checks what the games-played view shows, both when it is
 * opened from the HUD and when a finished game reaches a milestone. The test parameter is the
 * number of games played beforehand; the fixture stores it and writes small icon files before the
 * first game starts. Each test then finds its row of expectations by that number and has
 * ExpectShown compare the widgets with it. After that it closes the view and checks where the game
 * goes on.
 */
#include <fstream>
#include <string>

#include "InGameFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "view/NumberFormat.h"

using namespace pellark;
using pellark::test::InGameTest;
using pellark::test::TempDir;

namespace {

// A 1 x 1 picture standing in for a catalogue icon, so the test does not depend on generated art.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80,
    0xeb, 0x47, 0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// What one case expects on the screen. Numbers are kept as the player reads them, with separators,
// so 1249 games is "1,249". When nextBox is false, next is not compared.
struct Shown {
    std::string count, next;
    bool nextBox;
    std::string tickets;  // empty: the tickets label is hidden
    bool ticketPicture, icon, lock;
};

class GPTest : public InGameTest, public ::testing::WithParamInterface<int> {
protected:
    void BeforeFirstGame() override {
        engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 0);
        SetGamesPlayed(GamesBefore());
        // The icon folder is added to the existing roots rather than put in their place, so the
        // game's other resources are still found.
        auto roots = engine::Resources::roots();
        roots.push_back(icons.path());
        engine::Resources::SetRoots(roots);
        // Two rewards may come up in a test: the one ahead when it starts, and the one ahead after
        // one more game. With 9 games before, these are the rewards following 9 and following 10
        // games. Past the last milestone there is none, and no file is written.
        for (int g : {GamesBefore(), GamesBefore() + 1})
            if (auto reward = PrizesManager::instance->GetNextReward(g); reward && !reward->icon.empty()) {
                auto file = icons.path() / (reward->icon + ".png");
                // An icon name can contain folders, and opening a file for writing does not create
                // them.
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
            }
    }
    virtual int GamesBefore() const { return GetParam(); }

    void ExpectShown(const Shown& s) {
        GPViewPresenter& p = gp();
        EXPECT_TRUE(p.IsVisible());
        EXPECT_EQ(p.GPDataText->GetText(), s.count);
        // The text is compared only while the box shows; what a hidden label holds is left open.
        if (s.nextBox) {
            EXPECT_EQ(p.NextDataText->GetText(), s.next);
        }
        EXPECT_EQ(p.NextBoxImage->IsVisible(), s.nextBox);
        EXPECT_EQ(p.NextDataText->IsVisible(), s.nextBox);
        EXPECT_EQ(p.NumTicketsData->IsVisible(), !s.tickets.empty());
        if (!s.tickets.empty()) {
            EXPECT_EQ(p.NumTicketsData->GetText(), s.tickets);
        }
        EXPECT_EQ(p.RewardTicketIconImage->IsVisible(), s.ticketPicture);
        EXPECT_EQ(p.RewardIconImage->IsVisible(), s.icon);
        EXPECT_EQ(p.RewardNameText->IsVisible(), s.icon) << "an item's name goes with its icon";
        EXPECT_EQ(p.RewardLockImage->IsVisible(), s.lock);
        EXPECT_TRUE(p.ResumeButton->IsVisible());
    }
    // Which of the four titles shows.
    ImageViewPresenter* Title() {
        GPViewPresenter& p = gp();
        // Stays null when no title shows, so the caller's comparison with a title fails in that
        // case too.
        ImageViewPresenter* shown = nullptr;
        for (ImageViewPresenter* t : {p.TitleGamesPlayedImage, p.TitleExtraTicketsImage, p.TitleNewBallImage, p.TitleNewPrizeImage})
            if (t->IsVisible()) {
                // This must be an EXPECT: the ASSERT macros return without a value and cannot be
                // used in a function that returns one.
                EXPECT_EQ(shown, nullptr) << "one title at a time";
                shown = t;
            }
        return shown;
    }
    std::string IconPath() { return gp().RewardIconImage->GetSpriteImage().path; }

    TempDir icons;
};

// --- The games-played menu, opened from the HUD --------------------------------------------------

using GPMenuTest = GPTest;

TEST_P(GPMenuTest, ShowsTheCountTheNextMilestoneAndItsReward) {
    struct Row {
        int games;
        Shown shown;
        const char* icon;  // a part of the reward's icon path; null for a ticket reward
        const char* name;  // what the player reads under the icon
    };
    // With 9 games the next milestone is 10 and brings 25 tickets, so the ticket picture shows and
    // the icon and lock do not. With 19,750 no reward is left, so the box, tickets, icon and lock
    // are all hidden.
    const Row rows[] = {
        {0, {"0", "1", true, "", false, true, true}, "ball_redwhite", "Red White"},
        {9, {"9", "10", true, "+25", true, false, false}, nullptr, nullptr},
        {1249, {"1,249", "1,250", true, "+50", true, false, false}, nullptr, nullptr},
        {19750, {"19,750", "", false, "", false, false, false}, nullptr, nullptr},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (r.games == GetParam()) row = &r;
    // A parameter without a row here stops the test before the pointer is used, so a value added
    // to the suite below needs a row as well.
    ASSERT_NE(row, nullptr);

    Click(hud().GPButton);
    ASSERT_EQ(host().GetCurrentView(), &gp());
    EXPECT_EQ(Title(), gp().TitleGamesPlayedImage);
    ExpectShown(row->shown);
    if (row->icon) {
        EXPECT_NE(IconPath().find(row->icon), std::string::npos) << IconPath();
        EXPECT_EQ(gp().RewardNameText->GetText(), row->name);
    }

    // Opening again recomputes nothing, even when the count moved in between.
    Click(gp().ResumeButton);
    // From 9 games this goes to 39, past the milestone at 10, so a view that computed its contents
    // again would no longer match the row.
    ScoreManager::SetGamesPlayed(GetParam() + 30);
    Click(hud().GPButton);
    ExpectShown(row->shown);
    EXPECT_EQ(gp().ResumeButton->Clicked.count(), 1u) << "the button is bound once";
    Click(gp().ResumeButton);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME);
}

INSTANTIATE_TEST_SUITE_P(Games, GPMenuTest, ::testing::Values(0, 9, 1249, 19750));

// --- The reward menu, at the end of a milestone game ---------------------------------------------

using GPRewardTest = GPTest;

// The parameter is one game short of the milestone: 9 games before, and the finished game makes
// 10.
TEST_P(GPRewardTest, AnnouncesTheRewardAndGoesOnToGameOver) {
    struct Row {
        int milestone;
        Shown shown;
        int title;  // 1 extra tickets, 2 new ball, 3 new prize
        const char* icon;
        const char* name;
    };
    // The lock is off in these rows because the reward has just been earned. The row for 3,750
    // leaves next empty, and the test fills it in from the catalogue.
    const Row rows[] = {
        {10, {"10", "50", true, "+25", true, false, false}, 1, nullptr, nullptr},
        {100, {"100", "200", true, "", false, true, false}, 3, "jawbreakers", "Jawbreakers"},
        {3750, {"3,750", "", true, "", false, true, false}, 2, "ball_bowling", "Mini Bowling"},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (r.milestone == GetParam() + 1) row = &r;
    ASSERT_NE(row, nullptr);

    FinishGame(80);
    ASSERT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER_REWARD);
    ASSERT_EQ(host().GetCurrentView(), &gp());
    // Game time stands still while the reward is announced.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // The order follows the title numbers in the rows, which start at 1: title 2 is index 1, the
    // new ball.
    ImageViewPresenter* titles[] = {gp().TitleExtraTicketsImage, gp().TitleNewBallImage, gp().TitleNewPrizeImage};
    EXPECT_EQ(Title(), titles[row->title - 1]);
    Shown expected = row->shown;
    // The milestone itself is already reached, so the lookup gives the one after it. The result is
    // used unchecked, so such a row needs a later reward to exist.
    if (expected.next.empty())
        expected.next = FormatN0(PrizesManager::instance->GetNextReward(row->milestone)->gamesPlayed);
    ExpectShown(expected);
    if (row->icon) {
        EXPECT_NE(IconPath().find(row->icon), std::string::npos) << IconPath();
        EXPECT_EQ(gp().RewardNameText->GetText(), row->name);
    }

    Click(gp().ResumeButton);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER);
    EXPECT_EQ(host().GetCurrentView(), &gameOver());

    // The next game's menu resumes play again.
    Click(gameOver().RestartButton);
    WaitForLoad();
    Click(hud().GPButton);
    // The same view announced a reward a moment ago, so its title must change back. The count
    // stays at the milestone, since starting a game does not add to it.
    EXPECT_EQ(Title(), gp().TitleGamesPlayedImage);
    EXPECT_EQ(gp().GPDataText->GetText(), FormatN0(row->milestone));
    Click(gp().ResumeButton);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME);
    EXPECT_EQ(host().GetCurrentView(), &hud());
}

INSTANTIATE_TEST_SUITE_P(Milestones, GPRewardTest, ::testing::Values(9, 99, 3749));

}  // namespace
