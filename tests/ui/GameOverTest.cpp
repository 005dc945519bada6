/*
 * Finishes games with chosen scores and compares the game-over screen's labels with worked-out
 * values, along with the calls recorded for analytics and the native side. The fixtures differ in
 * what they save before the first game and in the platform they run on. Scores, tickets and the
 * number of games are static state that carries over from one game to the next within a test, so
 * later expectations build on earlier games. A last, parameterised test steps frame by frame
 * through the counting-up of the numbers.
 */
#include <algorithm>
#include <string>

#include "InGameFixture.h"
#include "engine/prefs/Prefs.h"
#include "persist/PlayerPrefsManager.h"
#include "prizes/PhoneOnly.h"
#include "ui/CurrencyBarController.h"
#include "ui/CurrencyBarViewPresenter.h"
#include "view/NumberFormat.h"

using namespace pellark;
using pellark::test::InGameTest;
using pellark::test::TestWorld;

namespace {

// Both arguments must give the same T, which is why callers wrap their literals in std::string or
// P; a bare literal would not compile.
template <typename T>
bool Contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Two games played, a high score of 300 and 40 tickets saved.
class GameOverTest : public InGameTest {
protected:
    // Takes a configuration so that a derived fixture can run the same setup on another platform.
    explicit GameOverTest(TestWorld::Config c = {}) : InGameTest(c) {}
    void BeforeFirstGame() override {
        engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 0);
        ScoreManager::SetHighScore(300);
        ScoreManager::SetTickets(40);
        // A finished game adds one to this count, so the first game here ends as the third and
        // goes straight to the game-over screen, without the reward screen that a milestone
        // brings.
        SetGamesPlayed(2);
    }
    // A missing label turns into a text that no expectation matches, so the test fails with a
    // readable message instead of crashing.
    std::string Text(LabelViewPresenter* l) { return l ? l->GetText() : "<missing>"; }
};

TEST_F(GameOverTest, ScoreZeroGame) {
    // A score of 0 gives a multiplier of 0, and 0 x 4 = 0 tickets: the total stays at the saved 40
    // and the high score at 300. The multiplier line is shown all the same.
    FinishGame(0);
    GameOverViewPresenter& g = gameOver();
    EXPECT_EQ(Text(g.ScoreDataText), "0");
    EXPECT_EQ(Text(g.HighScoreDataText), "300");
    EXPECT_EQ(Text(g.MultiplierDataText), "0");
    EXPECT_EQ(Text(g.MultiplierText), "4");
    EXPECT_EQ(Text(g.TicketsDataText), "= 0");
    EXPECT_EQ(Text(g.TotalTicketsDataText), "40");
    // The widgets have different types, so the list is spelled out with the base pointer type.
    for (ViewPresenter* v : std::initializer_list<ViewPresenter*>{g.MultiplierBoxImage, g.MultiplierDataText,
                                                                   g.MultiplierXText, g.MultiplierText})
        EXPECT_TRUE(v->IsVisible());
    for (ViewPresenter* v : std::initializer_list<ViewPresenter*>{g.ScoreDataText, g.RestartButton, g.MainMenuButton,
                                                                   g.FacebookButton, g.GooglePlayButton})
        EXPECT_TRUE(v->IsVisible());
    EXPECT_FALSE(hud().IsVisible());

    // Hidden again by the restart, the multiplier line with it.
    Click(g.RestartButton);
    // Checked before the load is waited for, so it is the click itself that must hide the panel
    // and its multiplier line.
    EXPECT_FALSE(g.IsVisible());
    EXPECT_FALSE(g.MultiplierBoxImage->IsVisible());
    EXPECT_FALSE(g.MultiplierDataText->IsVisible());
    WaitForLoad();
}

// The Linux desktop has no social network: Share says so plainly, and the game-over screen stays.
TEST_F(GameOverTest, OnLinuxShareSaysThatOnlyPhonesShare) {
    FinishGame(10);
    Click(gameOver().FacebookButton);
    // Exactly one alert is expected, with the title before the body, and no login window beside
    // it.
    auto alerts = native->CallsOf(platform::NativeSide::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].args, (std::vector<std::string>{PhoneOnly::SHARE_TITLE, PhoneOnly::SHARE_BODY}));
    EXPECT_TRUE(native->CallsOf(platform::NativeSide::FACEBOOK_SHOW_LOGGED_OUT_WINDOW).empty());
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER);
}

TEST_F(GameOverTest, EachGameIsFilledOnceOnItsOwnRack) {
    // The first game beats 300, so the high score becomes 400, and it earns 5 x 4 = 20 tickets.
    // The second earns 2 x 4 = 8 and leaves the high score alone, for a total of 40 + 20 + 8 = 68.
    FinishGame(400);
    size_t events = analytics->events.size();
    Click(gameOver().RestartButton);
    WaitForLoad();
    FinishGame(160);
    EXPECT_EQ(Text(gameOver().ScoreDataText), "160");
    EXPECT_EQ(Text(gameOver().HighScoreDataText), "400");
    EXPECT_EQ(Text(gameOver().MultiplierDataText), "2");
    EXPECT_EQ(Text(gameOver().TicketsDataText), "= 8");
    EXPECT_EQ(Text(gameOver().TotalTicketsDataText), FormatN0(40 + 20 + 8));
    // A handler left over from the first table would make this 2 and fill the screen twice for one
    // game.
    EXPECT_EQ(BallManager::GameOver.count(), 1u) << "the last rack's subscription is gone";
    (void)events;
}

// A rewarded video paid out while the game's screens are loaded refreshes the total at once.
TEST_F(GameOverTest, RewardedVideoRefreshesTheTotal) {
    FinishGame(0);
    // The tickets are added first and the event raised after, so the handler finds the new total:
    // 40 + 0 from the game + 20 = 60. No step is run before the label is read.
    ScoreManager::AddTickets(20);
    AdInterstitial::instance->VideoRewarded.Raise(AdInterstitial::instance);
    EXPECT_EQ(Text(gameOver().TotalTicketsDataText), "60");
}

class AndroidGameOverTest : public GameOverTest {
protected:
    AndroidGameOverTest() : GameOverTest(TestWorld::Config{.platform = engine::RuntimePlatform::Android}) {}
    void BeforeFirstGame() override {
        // The base setup goes first, for its high score and 40 tickets; the games count it saved
        // is then replaced.
        GameOverTest::BeforeFirstGame();
        SetGamesPlayed(1248);
        PlayerPrefsManager::SetSafeString(PlayerPrefsManager::TABLE_TEXTURE, "Pirate");
        PlayerPrefsManager::SetSafeString(PlayerPrefsManager::BALL_TEXTURE, "Zebra");
    }
};

// Numbers on screen carry group separators; the same numbers go to analytics as plain decimals.
TEST_F(AndroidGameOverTest, SeparatorsOnScreenPlainNumbersToAnalytics) {
    // Emptied so that the properties found below were reported after this point, not while the
    // table was being set up.
    analytics->properties.clear();
    // The count goes from 1248 to 1249. The score of 1250 beats 300 and becomes the high score,
    // and the multiplier of 15 gives 15 x 4 = 60 tickets on top of the 40 saved.
    FinishGame(1250);
    ASSERT_EQ(ScoreManager::GetGamesPlayed(), 1249);
    EXPECT_EQ(Text(gameOver().ScoreDataText), "1,250");
    EXPECT_EQ(Text(gameOver().HighScoreDataText), "1,250");
    EXPECT_EQ(Text(gameOver().MultiplierDataText), "15");
    EXPECT_EQ(Text(gameOver().TicketsDataText), "= 60");
    EXPECT_EQ(Text(gameOver().TotalTicketsDataText), "100");

    EXPECT_TRUE(Contains(analytics->screens, std::string("[Android] PLK - GameOverScreen")));
    using P = std::pair<std::string, std::string>;
    EXPECT_TRUE(Contains(analytics->properties, P("GAMES_PLAYED", "1249")));
    EXPECT_TRUE(Contains(analytics->properties, P("TABLE", "Pirate")));
    EXPECT_TRUE(Contains(analytics->properties, P("BALL", "Zebra")));
    EXPECT_TRUE(Contains(analytics->events, std::string("Game|Complete||0")));

    // The next game is the 1,250th: shown with a separator, reported without.
    Click(gameOver().RestartButton);
    WaitForLoad();
    FinishGame(10);
    // The list still holds the 1249 of the game before, so Contains looks for the new value among
    // both.
    EXPECT_TRUE(Contains(analytics->properties, P("GAMES_PLAYED", "1250")));
    host().ShowGPMenu();
    EXPECT_EQ(Text(gp().GPDataText), "1,250");
}

TEST_F(AndroidGameOverTest, SocialAndGameServiceButtonsOpenTheNativeWindows) {
    FinishGame(10);
    // Counted from here, because earlier clicks may have played the same sound.
    int sounds = SelectSounds();
    Click(gameOver().FacebookButton);
    Click(gameOver().GooglePlayButton);
    EXPECT_EQ(SelectSounds(), sounds + 2);
    EXPECT_EQ(native->CallsOf(platform::NativeSide::FACEBOOK_SHOW_LOGGED_OUT_WINDOW).size(), 1u);
    EXPECT_EQ(native->CallsOf(platform::NativeSide::GOOGLE_PLAY_SHOW_LOGGED_OUT_WINDOW).size(), 1u);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER);
}

// A milestone game fills the game-over screen behind the reward screen; the reward's tickets are in
// its multiplier line when it comes up.
class MilestoneGameOverTest : public GameOverTest {
protected:
    void BeforeFirstGame() override {
        GameOverTest::BeforeFirstGame();
        // The game about to be finished is the tenth, which is a milestone and brings up the
        // reward screen first.
        SetGamesPlayed(9);
    }
};

TEST_F(MilestoneGameOverTest, FilledBehindTheRewardScreen) {
    FinishGame(400);
    ASSERT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER_REWARD);
    EXPECT_EQ(host().GetCurrentView(), &gp());
    EXPECT_FALSE(gameOver().IsVisible());
    // The labels are read while the panel is still hidden: they must be filled before the reward
    // screen closes. The total is 40 + 120 = 160.
    EXPECT_EQ(Text(gameOver().ScoreDataText), "400");
    EXPECT_EQ(Text(gameOver().TicketsDataText), "= 120") << "(5 + 25) x 4";
    EXPECT_EQ(Text(gameOver().TotalTicketsDataText), "160");

    Click(gp().ResumeButton);
    // The numbers run up once the panel is shown, so their final texts are read only after that
    // has ended.
    WaitForCountUp();
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(host().GetCurrentView(), &gameOver());
    EXPECT_TRUE(gameOver().IsVisible());
    EXPECT_TRUE(gameOver().MultiplierDataText->IsVisible());
    // The multiplier shown is the sum of both parts, 5 for the score and 25 for the milestone.
    EXPECT_EQ(Text(gameOver().MultiplierDataText), "30");
    EXPECT_EQ(Text(gameOver().ScoreDataText), "400");
}

// The currency bar on its own, as the front end hosts it.
TEST_F(GameOverTest, CurrencyBarShowsTheTotalAndIgnoresPresses) {
    engine::GameObject* host = engine::GameObject::Create("BarHost");
    auto* bar = host->AddComponent<CurrencyBarController>();
    // Saved before the bar loads, so that its first text already has a number with a separator in
    // it.
    ScoreManager::SetTickets(1250);
    bar->StartRoutine(bar->LoadAssets());
    // Loading runs as a routine over several steps, and the presenter stays null until it is
    // there; the two further steps let it start and show itself.
    ASSERT_TRUE(w->StepUntil([&] { return bar->GetCurrencyBarViewPresenter() != nullptr; }, 60));
    w->Step(2);
    CurrencyBarViewPresenter* p = bar->GetCurrencyBarViewPresenter();
    EXPECT_EQ(bar->GetViewPresenter(), p);
    ASSERT_NE(p->NumTicketsText, nullptr);
    EXPECT_EQ(p->NumTicketsText->GetText(), "1,250");
    EXPECT_TRUE(p->IsVisible()) << "the bar shows itself when it starts";
    EXPECT_TRUE(p->CurrencyBarButton->IsVisible());
    EXPECT_NE(p->GetRectTransform(), nullptr);

    Click(p->CurrencyBarButton);
    EXPECT_EQ(p->NumTicketsText->GetText(), "1,250");
    EXPECT_TRUE(p->IsVisible());

    ScoreManager::AddTickets(20);
    AdInterstitial::instance->VideoRewarded.Raise(AdInterstitial::instance);
    EXPECT_EQ(p->NumTicketsText->GetText(), "1,270");
    // The number is shown as given, without being held at zero, and the sign goes in front of the
    // grouped digits.
    bar->SetNumTickets(-1500);
    EXPECT_EQ(p->NumTicketsText->GetText(), "-1,500");

    p->Show(false);
    EXPECT_FALSE(p->CurrencyBarButton->IsVisible());
    // Compared with the count just before, since the game-over screen listens to the same event.
    // Unloading must take away exactly the bar's own handler, or a later reward would call into a
    // bar that is gone.
    size_t rewardSubscribers = AdInterstitial::instance->VideoRewarded.count();
    bar->UnloadAssets();
    EXPECT_EQ(AdInterstitial::instance->VideoRewarded.count(), rewardSubscribers - 1);
}

}  // namespace

namespace {

// The numbers count up from zero; a game that beats the high score shows the ribbon once its score
// has passed the old best, with the high score counting along; any other game never shows it.
struct CountCase {
    const char* name;
    int score;
    bool newHighScore;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class GameOverCountUpTest : public GameOverTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GameOverCountUpTest, NumbersCountUpAndTheRibbonMarksANewBest) {
    const CountCase& c = GetParam();
    // The game is ended by hand: the score is added, all balls but one are marked as registered,
    // and the routine for the last one is run. The wait stops as soon as the state changes, so
    // that the loop below still catches the numbers moving.
    BallManager* b = rack();
    ASSERT_NE(b, nullptr);
    ScoreManager::AddScore(c.score);
    b->numBallsRegistered = b->totalBalls - 1;
    b->StartRoutine(b->RegisterScore());
    ASSERT_TRUE(w->StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::GAME_OVER; }, 600));
    GameOverViewPresenter& g = gameOver();
    ASSERT_NE(g.NewHighScoreImage, nullptr) << "the shipped panel has the ribbon";
    // Keeps the digits only, so "= 1,250" reads as 1250; a text without digits gives -1.
    auto number = [&](LabelViewPresenter* l) {
        std::string t = l->GetText(), digits;
        for (char ch : t)
            if (ch >= '0' && ch <= '9') digits += ch;
        return digits.empty() ? -1 : std::stoi(digits);
    };
    // The saved total already includes this game's tickets. The label must therefore start at the
    // old total and rise with them: with 20 earned and 60 saved, a tickets label at 8 goes with a
    // total of 48.
    const int finalTickets = ScoreManager::GetFinalGameTickets(), total = ScoreManager::GetTickets();

    // Starting at -1 lets the first value shown be 0 without breaking the rule that numbers only
    // rise.
    int lastScore = -1, lastHigh = -1;
    bool ribbonSeen = false, ribbonBeforeBest = false, counted = false;
    // The cap of 200 frames keeps a count that never ends from hanging the test; the check after
    // the loop then fails.
    for (int frame = 0; frame < 200 && GameOverController::instance()->IsCountingUp(); ++frame) {
        w->Step();
        int score = number(g.ScoreDataText), high = number(g.HighScoreDataText);
        EXPECT_GE(score, lastScore) << "the score only counts up";
        EXPECT_GE(high, lastHigh) << "the high score only counts up";
        EXPECT_GE(high, 300) << "never below the old best";
        int tickets = number(g.TicketsDataText);
        EXPECT_EQ(number(g.TotalTicketsDataText), total - finalTickets + tickets) << "the total counts with the tickets";
        // Only a value strictly between 0 and the final score proves counting rather than a jump.
        // A score of 0 has none, so it is excused below.
        if (score > 0 && score < c.score) counted = true;
        if (g.NewHighScoreImage->IsVisible()) {
            ribbonSeen = true;
            // Passing the old best means going above it: a ribbon seen at 300 or less came too
            // early.
            if (score <= 300) ribbonBeforeBest = true;
        }
        lastScore = score;
        lastHigh = high;
    }
    EXPECT_FALSE(GameOverController::instance()->IsCountingUp());
    EXPECT_TRUE(counted || c.score == 0) << "the score showed values between 0 and its final one";
    EXPECT_EQ(g.ScoreDataText->GetText(), FormatN0(c.score));
    // With 2480 this expects "2,480"; with 240, 300 or 0 the old best of 300 stays.
    EXPECT_EQ(g.HighScoreDataText->GetText(), FormatN0(std::max(300, c.score)));
    EXPECT_EQ(g.TicketsDataText->GetText(), "= " + FormatN0(finalTickets));
    EXPECT_EQ(g.TotalTicketsDataText->GetText(), FormatN0(total));
    EXPECT_EQ(ribbonSeen, c.newHighScore);
    EXPECT_EQ(g.NewHighScoreImage->IsVisible(), c.newHighScore);
    EXPECT_FALSE(ribbonBeforeBest) << "the ribbon waits for the score to pass the old best";

    // The next game starts without it.
    Click(g.RestartButton);
    WaitForLoad();
    EXPECT_FALSE(g.NewHighScoreImage->IsVisible());
}

// One score above the old best, one below, one equal and one zero; equal does not count as a new
// best. The names end up in the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Games, GameOverCountUpTest,
                         ::testing::Values(CountCase{"NewBest", 2480, true}, CountCase{"BelowTheBest", 240, false},
                                           CountCase{"EqualToTheBest", 300, false}, CountCase{"Zero", 0, false}),
                         [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

}  // namespace
