/*
 * Plays through the in-game screens by button, back key and gamepad, and checks after each step
 * the game state, the time scale, the current view and often the depth of the view stack. Fixtures
 * built on InGameTest set the games count, and where needed the prompt interval, in
 * BeforeFirstGame, since that count decides which screen or prompt the end of a game brings. A
 * click takes effect at once on views, speed and save file, while scene changes need WaitForLoad
 * before they can be checked. The rule for the rate prompt is also tested alone, without a game.
 */
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "InGameFixture.h"
#include "engine/prefs/Prefs.h"

using namespace pellark;
using pellark::test::InGameTest;
using pellark::test::SceneLoaded;

namespace {

// What a step must leave behind. A timeScale of 0 is a stopped game and 1 a running one; view is
// compared by address, so it must be the very presenter on top.
struct Expect {
    GAME_STATE state;
    float timeScale;
    ViewPresenter* view;
};

class GameAssetsTest : public InGameTest {
protected:
    // Two games played: no milestone and no rate prompt at the end of the next few.
    void BeforeFirstGame() override {
        // With an interval of 0 the prompt is not due, as the rule's own cases for 0 and 7 games
        // check further down.
        engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 0);
        SetGamesPlayed(2);
    }

    // The trace puts the step's name on each failure. The assert leaves only this helper, not the
    // calling test, and keeps the last line from following a null view.
    void Check(const char* step, const Expect& e) {
        SCOPED_TRACE(step);
        EXPECT_EQ(GameStateManager::GetGameState(), e.state);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), e.timeScale);
        EXPECT_EQ(host().GetCurrentView(), e.view);
        ASSERT_NE(e.view, nullptr);
        EXPECT_TRUE(e.view->IsVisible());
    }
    // Tests delete this file and then look for it, so finding it proves a save made since the
    // deletion.
    std::filesystem::path saveFile() const { return w->dataDir() / "data.txt"; }
};

// Every screen change through the buttons sets the state and the game speed that go with the screen.
TEST_F(GameAssetsTest, ButtonsMoveBetweenTheScreensWithTheirStateAndSpeed) {
    ViewPresenter* hudView = &hud();
    Check("start", {GAME_STATE::GAME, 1, hudView});
    EXPECT_EQ(host().ViewDepth(), 1u);

    // The presses are stored and run later, but the view addresses in the expectations are taken
    // while the table is built, before the first press. The screens must therefore exist from the
    // start and stay the same objects.
    struct Row {
        const char* step;
        std::function<void()> press;
        Expect expect;
    };
    // Order matters: each row starts from the screen the row before it left, so every row that
    // opens a menu is followed by one that resumes.
    const Row rows[] = {
        {"HUD pause", [&] { Click(hud().PauseButton); }, {GAME_STATE::PAUSE, 0, &pause()}},
        {"pause resume", [&] { Click(pause().ResumeButton); }, {GAME_STATE::GAME, 1, hudView}},
        {"HUD games played", [&] { Click(hud().GPButton); }, {GAME_STATE::GP_MENU, 0, &gp()}},
        {"games played resume", [&] { Click(gp().ResumeButton); }, {GAME_STATE::GAME, 1, hudView}},
        {"games played again", [&] { Click(hud().GPButton); }, {GAME_STATE::GP_MENU, 0, &gp()}},
        {"and resume again", [&] { Click(gp().ResumeButton); }, {GAME_STATE::GAME, 1, hudView}},
        {"end of game", [&] { FinishGame(120); }, {GAME_STATE::GAME_OVER, 0, &gameOver()}},
    };
    for (const Row& r : rows) {
        r.press();
        Check(r.step, r.expect);
        // The HUD stays on the stack under another screen but is hidden there; it shows only when
        // it is itself the expected view.
        EXPECT_EQ(hudView->IsVisible(), r.expect.view == hudView) << r.step;
    }
    // The HUD at the bottom and the game-over screen on top; the menus opened and closed before
    // left nothing behind.
    EXPECT_EQ(host().ViewDepth(), 2u);
    EXPECT_TRUE(gameOver().MultiplierBoxImage->IsVisible()) << "the host reveals the multiplier line";

    // The rate prompt keeps the state and the speed of the screen it is put over.
    host().ShowRateGame();
    Check("rate prompt", {GAME_STATE::GAME_OVER, 0, rate()});
}

TEST_F(GameAssetsTest, RestartKeepsTheScreensAndDoesNotSave) {
    FinishGame(200);
    // Clears anything saved so far, so a file found after the restart could only come from the
    // restart.
    std::filesystem::remove(saveFile());
    engine::GameObject* screens = engine::GameObject::Find("GameAssets");
    // Kept for its address alone. The restart must bring another rack while the screens object
    // stays the same one.
    BallManager* oldRack = rack();

    Click(gameOver().RestartButton);
    WaitForLoad();
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(engine::GameObject::Find("GameAssets"), screens);
    EXPECT_NE(rack(), nullptr);
    EXPECT_NE(rack(), oldRack);
    Check("next game", {GAME_STATE::GAME, 1, &hud()});
    EXPECT_EQ(host().ViewDepth(), 1u) << "the HUD is the only view of the next game";
    EXPECT_FALSE(gameOver().IsVisible());

    // The same again from the pause screen.
    Click(hud().PauseButton);
    Click(pause().RestartButton);
    WaitForLoad();
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    Check("restarted from pause", {GAME_STATE::GAME, 1, &hud()});
}

TEST_F(GameAssetsTest, MainMenuAlwaysSavesAlsoAnAbandonedGame) {
    int ticketsBefore = ScoreManager::GetTickets();
    // Scores without finishing the game, which makes it an abandoned one when the main menu is
    // pressed.
    ScoreManager::AddScore(2500);
    std::filesystem::remove(saveFile());

    Click(hud().PauseButton);
    Click(pause().MainMenuButton);
    // This and the next two checks come before WaitForLoad on purpose: speed, save and stack are
    // settled by the click itself, not by the scene change.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(host().ViewDepth(), 0u) << "the in-game stack is emptied, HUD included";
    WaitForLoad();
    EXPECT_TRUE(SceneLoaded("FE"));
    EXPECT_FALSE(SceneLoaded("GameAssets"));
    EXPECT_FALSE(SceneLoaded("Game"));
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::FE);
    EXPECT_EQ(ScoreManager::GetTickets(), ticketsBefore) << "an abandoned game earns no tickets";
    // At least, not exactly, since an earlier high score may be larger. The points of an abandoned
    // game still count here, though they earn no tickets.
    EXPECT_GE(ScoreManager::GetHighScore(), 2500);

    // Next game, finished this time, then the main menu from the game-over screen.
    StartGame();
    FinishGame(80);
    std::filesystem::remove(saveFile());
    Click(gameOver().MainMenuButton);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    WaitForLoad();
    EXPECT_TRUE(SceneLoaded("FE"));
}

TEST_F(GameAssetsTest, BackKey) {
    ViewPresenter* hudView = &hud();
    int sounds = SelectSounds();
    PressBack();
    Check("HUD pauses", {GAME_STATE::PAUSE, 0, &pause()});
    PressBack();
    Check("pause resumes", {GAME_STATE::GAME, 1, hudView});
    Click(hud().GPButton);
    PressBack();
    Check("games played resumes", {GAME_STATE::GAME, 1, hudView});
    // Three back presses and one click on the games-played button lie between the two counts, and
    // only the click may add to them.
    EXPECT_EQ(SelectSounds(), sounds + 1) << "only the button click makes a sound";

    FinishGame(50);
    PressBack();
    Check("game over stays", {GAME_STATE::GAME_OVER, 0, &gameOver()});
    host().ShowRateGame();
    PressBack();
    Check("rate prompt stays", {GAME_STATE::GAME_OVER, 0, rate()});
}

TEST_F(GameAssetsTest, ThePadsStartPausesAndResumesAndDoesNothingOverGameOver) {
    // One step sees the button down and one sees it up, so the next call counts as a new press.
    auto start = [&] {
        w->input().PressGamepad(engine::GamepadButton::Start);
        w->Step();
        w->input().ReleaseGamepad(engine::GamepadButton::Start);
        w->Step();
    };
    ViewPresenter* hudView = &hud();
    start();
    Check("HUD pauses", {GAME_STATE::PAUSE, 0, &pause()});
    start();
    Check("pause resumes", {GAME_STATE::GAME, 1, hudView});
    FinishGame(50);
    start();
    Check("game over stays", {GAME_STATE::GAME_OVER, 0, &gameOver()});
}

TEST_F(GameAssetsTest, BackKeyWhileTheNextGameLoadsIsIgnored) {
    FinishGame(50);
    Click(gameOver().RestartButton);
    // The back key has to arrive during the load; if loading were already over, the rest would
    // prove nothing.
    ASSERT_TRUE(LoadManager::instance->isLoading);
    PressBack();
    WaitForLoad();
    Check("next game runs", {GAME_STATE::GAME, 1, &hud()});
}

class RewardBackKeyTest : public InGameTest {
protected:
    // The first game finished is then the tenth, which brings the reward screen.
    void BeforeFirstGame() override { SetGamesPlayed(9); }
};

// The reward screen has no game to return to: the back key goes on to the game-over screen, as its
// button does.
TEST_F(RewardBackKeyTest, BackKeyOnTheRewardScreenGoesOnToGameOver) {
    FinishGame(100);
    ASSERT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER_REWARD);
    // The reward is shown on the same presenter the HUD opens for games played; only the state
    // tells the two uses apart.
    ASSERT_EQ(host().GetCurrentView(), &gp());
    PressBack();
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME_OVER);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(host().GetCurrentView(), &gameOver());
    // Game over takes the place of the reward screen instead of lying on top of it, which would
    // make three.
    EXPECT_EQ(host().ViewDepth(), 2u);
    EXPECT_TRUE(gameOver().MultiplierBoxImage->IsVisible());
}

// --- The rate prompt ---------------------------------------------------------------------------

struct RateCase {
    // Games between two prompts; 0 means no prompt, and a negative value works like its positive
    // counterpart.
    int interval;
    int gamesPlayed;
    bool rated;
    bool due;
};

// GoogleTest finds this by argument lookup and prints a failing case in words instead of raw
// bytes.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << "interval " << c.interval << ", games " << c.gamesPlayed << (c.rated ? ", rated" : "");
}

// The rule needs only the preferences and the games count, no game.
class RateRuleTest : public ::testing::TestWithParam<RateCase> {
protected:
    // GoogleTest builds a new fixture for each case, so each has its own world, which is never
    // booted.
    pellark::test::TestWorld world;
};

TEST_P(RateRuleTest, DueEveryIntervalUntilRated) {
    const RateCase& c = GetParam();
    engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, c.interval);
    // The key is either written or removed, so a case does not depend on what was stored before
    // it.
    if (c.rated) engine::Prefs::SetString(GameFlow::RATED_GAME_VERSION, "v. 1.0.0");
    else engine::Prefs::DeleteKey(GameFlow::RATED_GAME_VERSION);
    ScoreManager::SetGamesPlayed(c.gamesPlayed);
    EXPECT_EQ(GameController::ShouldShowRateGame(), c.due);
}

// 40 is a multiple of 20 and due, 21 leaves 1 and is not. Zero games are not due although 0
// divides evenly. The sign of the interval is ignored: -20 is due at 40 but not at 30. INT32_MIN
// is there because its positive counterpart does not fit an int, so plain negation would overflow.
INSTANTIATE_TEST_SUITE_P(Cases, RateRuleTest,
                         ::testing::Values(RateCase{20, 20, false, true}, RateCase{20, 21, false, false},
                                           RateCase{20, 40, false, true}, RateCase{20, 60, false, true},
                                           RateCase{20, 0, false, false}, RateCase{20, 20, true, false},
                                           RateCase{0, 0, false, false}, RateCase{0, 7, false, false},
                                           RateCase{1, 1, false, true}, RateCase{1, 7, false, true},
                                           RateCase{-1, 7, false, true}, RateCase{-20, 40, false, true},
                                           RateCase{-20, 30, false, false}, RateCase{INT32_MIN, 5, false, false}));

class RatePromptTest : public InGameTest {
protected:
    // Finishing the first game raises the count from 19 to 20, the first multiple of the interval.
    void BeforeFirstGame() override {
        engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 20);
        engine::Prefs::DeleteKey(GameFlow::RATED_GAME_VERSION);
        SetGamesPlayed(19);
    }
};

// The 20th game offers the prompt before the restart; No carries on with the restart.
TEST_F(RatePromptTest, NoOnThePromptCarriesOnWithTheRestart) {
    FinishGame(40);
    ASSERT_EQ(ScoreManager::GetGamesPlayed(), 20);
    Click(gameOver().RestartButton);
    EXPECT_EQ(host().GetCurrentView(), rate());
    EXPECT_TRUE(rate()->IsVisible());
    EXPECT_FALSE(gameOver().IsVisible());
    // The prompt holds the restart back: nothing loads until it is answered.
    EXPECT_FALSE(LoadManager::instance->isLoading);

    Click(rate()->NoButton);
    EXPECT_TRUE(LoadManager::instance->isLoading);
    WaitForLoad();
    EXPECT_EQ(host().GetCurrentView(), &hud());
    EXPECT_EQ(host().ViewDepth(), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey(GameFlow::RATED_GAME_VERSION));

    // The continuation unsubscribed itself: a later press of No on a prompt does not restart again.
    EXPECT_EQ(rate()->NoButton->Clicked.count(), 1u);
    // One and two are the standing subscribers of the buttons; higher counts would mean the
    // continuation had left something behind.
    EXPECT_EQ(rate()->RateButton->Clicked.count(), 2u);

    // The 21st game is not due.
    FinishGame(40);
    Click(gameOver().RestartButton);
    EXPECT_TRUE(LoadManager::instance->isLoading);
    WaitForLoad();
}

// Rate records the rating (two select sounds: rating and closing) and leaves for the main menu; no
// later game offers the prompt again.
TEST_F(RatePromptTest, RateEndsThePromptsForGood) {
    FinishGame(40);
    Click(gameOver().MainMenuButton);
    ASSERT_EQ(host().GetCurrentView(), rate());
    int sounds = SelectSounds();
    // A single press stores the version, closes the prompt and carries on to the main menu that
    // was asked for.
    Click(rate()->RateButton);
    EXPECT_EQ(SelectSounds(), sounds + 2);
    EXPECT_EQ(engine::Prefs::GetString(GameFlow::RATED_GAME_VERSION), GameFlow::appVersion);
    EXPECT_EQ(host().ViewDepth(), 0u);
    WaitForLoad();
    EXPECT_TRUE(SceneLoaded("FE"));

    // The next finished game is the 40th, which would be due at an interval of 20, so only the
    // stored rating can hold the prompt back.
    SetGamesPlayed(39);
    StartGame();
    FinishGame(40);
    ASSERT_EQ(ScoreManager::GetGamesPlayed(), 40);
    Click(gameOver().MainMenuButton);
    EXPECT_NE(host().GetCurrentView(), rate());
    WaitForLoad();
    EXPECT_TRUE(SceneLoaded("FE"));
}

}  // namespace

namespace {

// Which screen offers the prompt and which of its buttons leads there.
struct LeaveCase {
    const char* name;
    bool fromPause;
    // Prizes is reached only through the pause screen, so a case that uses it must have fromPause
    // set.
    enum { MainMenu, Restart, Prizes } button;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

// InGameTest already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class RatePromptFreezesTest : public InGameTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void BeforeFirstGame() override {
        engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 20);
        engine::Prefs::DeleteKey(GameFlow::RATED_GAME_VERSION);
        // From the pause screen no game is finished before the prompt, so the count must already
        // be 20; from game over, finishing one game raises 19 to 20.
        SetGamesPlayed(GetParam().fromPause ? 20 : 19);
    }
    // A finger swipe up the middle of the lane, as a player would throw.
    void SwipeUp() {
        w->input().MoveMouse({320, 120});
        w->input().PressMouse();
        w->Step();
        // Six moves of 60 take y from 120 to 480, one per step, so the swipe is spread over
        // several frames.
        for (int i = 1; i <= 6; ++i) {
            w->input().MoveMouse({320, 120.0f + 60.0f * static_cast<float>(i)});
            w->Step();
        }
        w->input().ReleaseMouse();
        // Leaves time for a throw to be taken, so an unchanged ball count afterwards means
        // something.
        w->Step(30);
    }
};

// The prompt over a finished or paused game leaves it frozen: the state and the stopped game time of
// the screen that offered it stay, a swipe under it throws nothing, and closing it carries on.
TEST_P(RatePromptFreezesTest, TheGameUnderThePromptStaysFrozen) {
    const LeaveCase& c = GetParam();
    GAME_STATE offeredFrom = GAME_STATE::GAME_OVER;
    ViewPresenter* screen = nullptr;
    if (c.fromPause) {
        Click(hud().PauseButton);
        offeredFrom = GAME_STATE::PAUSE;
        screen = &pause();
    } else {
        FinishGame(40);
        screen = &gameOver();
    }
    ASSERT_TRUE(GameController::ShouldShowRateGame());
    int ballsLeft = rack()->GetNumBallsLeft();
    ASSERT_GT(ballsLeft, 0) << "a throw would be possible if the table took it";

    auto* buttons = c.fromPause ? &pause() : nullptr;
    // A null buttons pointer means the game-over screen. PauseRestart, for example, picks the
    // pause screen's RestartButton, GameOverRestart the one on the game-over screen.
    ButtonViewPresenter* press = c.button == LeaveCase::MainMenu
                                     ? (buttons ? buttons->MainMenuButton : gameOver().MainMenuButton)
                                 : c.button == LeaveCase::Restart
                                     ? (buttons ? buttons->RestartButton : gameOver().RestartButton)
                                     : pause().PrizesButton;
    Click(press);
    ASSERT_EQ(host().GetCurrentView(), rate());
    EXPECT_TRUE(rate()->IsVisible());
    // The offering screen is hidden under the prompt, yet its state and the stopped time stay in
    // force.
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(GameStateManager::GetGameState(), offeredFrom);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    SwipeUp();
    EXPECT_EQ(rack()->GetNumBallsLeft(), ballsLeft) << "a throw under the prompt was taken";
    EXPECT_EQ(GameStateManager::GetGameState(), offeredFrom);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    Click(rate()->NoButton);
    if (c.button == LeaveCase::Restart) {
        EXPECT_EQ(host().ViewDepth(), 1u) << "the HUD alone is left for the next game";
        WaitForLoad();
        EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(host().GetCurrentView(), &hud());
        // A full rack shows that a new game was set up and the old one was not resumed.
        EXPECT_EQ(rack()->GetNumBallsLeft(), rack()->totalBalls);
    } else {
        // Main menu and prizes share this path: both empty the stack, restore the speed before the
        // load and end in the front end.
        EXPECT_EQ(host().ViewDepth(), 0u) << "leaving empties the in-game stack";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        WaitForLoad();
        EXPECT_TRUE(SceneLoaded("FE"));
        EXPECT_FALSE(SceneLoaded("Game"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RatePromptFreezesTest,
                         ::testing::Values(LeaveCase{"GameOverMainMenu", false, LeaveCase::MainMenu},
                                           LeaveCase{"GameOverRestart", false, LeaveCase::Restart},
                                           LeaveCase{"PauseMainMenu", true, LeaveCase::MainMenu},
                                           LeaveCase{"PauseRestart", true, LeaveCase::Restart},
                                           LeaveCase{"PausePrizes", true, LeaveCase::Prizes}),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

}  // namespace
