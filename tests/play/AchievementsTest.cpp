#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/prefs/Prefs.h"
#include "online/AchievementReports.h"
#include "online/GPGSIdsPLK.h"
#include "online/GooglePlay.h"
#include "online/LeaderboardReports.h"
#include "play/BallManager.h"

namespace pellark::test {
namespace {
using engine::Prefs;

std::string Unlock(const char* id) { return std::string("unlock ") + id; }

class AchievementsTest : public ServicesTest {};

TEST_F(AchievementsTest, TheEndOfGameCheckUnlocksByFlagsCountAndGamesPlayed) {
    struct Case {
        const char* name;
        // The two arguments of SubmitAchievements. The flags below are preference keys set to 1
        // beforehand, and the last two fields are the state expected of OnFire and BurningUp
        // afterwards.
        int count, games;
        std::vector<const char*> flagsBefore;
        std::vector<std::string> unlocks;
        bool onFire, burningUp;
    };
    using G = GPGSIdsPLK;
    // A count of 2 earns nothing, 3 or 4 sets OnFire, and 6 unlocks both streak achievements but
    // sets only BurningUp. Game milestones include their own number: 999 games stop at the 100th,
    // 1000 add the 1000th. The last row expects on_fire twice, with OnFire absent at the start and
    // set by the count of 3.
    const std::vector<Case> cases = {
        {"count 4 after the first game", 4, 1, {}, {Unlock(G::achievement_on_fire), Unlock(G::achievement_first_game)}, true, false},
        {"count 6", 6, 1, {},
         {Unlock(G::achievement_on_fire), Unlock(G::achievement_burning_up), Unlock(G::achievement_first_game)}, false, true},
        {"count 2, no games yet", 2, 0, {}, {}, false, false},
        {"999 games", 0, 999, {}, {Unlock(G::achievement_first_game), Unlock(G::achievement_100th_game)}, false, false},
        {"1000 games", 0, 1000, {},
         {Unlock(G::achievement_first_game), Unlock(G::achievement_100th_game), Unlock(G::achievement_1000th_game)}, false, false},
        {"a perfect 50 of an earlier game", 0, 5, {"Perfect50"},
         {Unlock(G::achievement_perfect_50), Unlock(G::achievement_first_game)}, false, false},
        {"every flag", 3, 1000000, {"PerfectBonus", "Perfect50", "Perfect100", "BurningUp"},
         {Unlock(G::achievement_perfect_bonus), Unlock(G::achievement_perfect_50), Unlock(G::achievement_perfect_100),
          Unlock(G::achievement_on_fire), Unlock(G::achievement_on_fire), Unlock(G::achievement_burning_up),
          Unlock(G::achievement_first_game), Unlock(G::achievement_100th_game), Unlock(G::achievement_1000th_game),
          Unlock(G::achievement_10000th_game), Unlock(G::achievement_100000th_game),
          Unlock(G::achievement_1000000th_game)},
         true, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one set of preferences, and a check can itself set OnFire or BurningUp, so
        // all five keys go before each row.
        for (const char* key : {"PerfectBonus", "Perfect50", "Perfect100", "OnFire", "BurningUp"}) Prefs::DeleteKey(key);
        for (const char* key : c.flagsBefore) Prefs::SetInt(key, 1);
        Forget();
        AchievementReports::SubmitAchievements(c.count, c.games);
        // Compares whole lists, so order and repeats count as well as which achievements are
        // unlocked.
        EXPECT_EQ(play->CallsStartingWith("unlock"), c.unlocks);
        EXPECT_EQ(Prefs::GetInt("OnFire") > 0, c.onFire);
        EXPECT_EQ(Prefs::GetInt("BurningUp") > 0, c.burningUp);
    }
}

TEST_F(AchievementsTest, ANewSignInAtNoGamesUnlocksEveryPrizeSetInTableOrder) {
    Start({.signedIn = false});
    // With no games played, no milestone can mix with the prize sets expected below.
    ASSERT_EQ(ScoreManager::GetGamesPlayed(), 0);
    play->signInSucceeds = true;
    GooglePlay::SignIn(true);
    play->Release();
    std::vector<std::string> expected;
    for (const Achievement& a : AchievementReports::PrizeSets()) expected.push_back(Unlock(a.playGames));
    // The expected list comes from the same table the code reads, so a lost entry would go
    // unnoticed there. The fixed count and the two ends catch that.
    ASSERT_EQ(expected.size(), 27u);
    EXPECT_EQ(expected.front(), Unlock(GPGSIdsPLK::achievement_bear_necessities));
    EXPECT_EQ(expected.back(), Unlock(GPGSIdsPLK::achievement_i_love_booty));
    EXPECT_EQ(play->CallsStartingWith("unlock"), expected);
    // A silent sign-in shows no window and posts no leaderboards, but loads the cloud save.
    EXPECT_TRUE(play->CallsStartingWith("score").empty());
    EXPECT_TRUE(native->calls.empty());
    EXPECT_EQ(play->CallsStartingWith("open"), std::vector<std::string>{"open snapshot"});
    EXPECT_EQ(play->CallsStartingWith("popups"), std::vector<std::string>{"popups top"});
}

TEST_F(AchievementsTest, ASignInThePlayerAskedForAlsoShowsTheWindowAndPostsTheLeaderboards) {
    Start({.signedIn = false});
    ScoreManager::SetHighScore(4321);
    ScoreManager::SetGamesPlayed(12);
    play->signInSucceeds = true;
    GooglePlay::SignIn(false);
    play->Release();
    EXPECT_EQ(NativeCalls(), std::vector<std::string>{"_GooglePlayShowLoggedInWindow"});
    // The high score and games are the values set above; the ticket count was not set here, so it
    // is read from ScoreManager.
    const std::vector<std::string> expected = {
        std::string("score ") + GPGSIdsPLK::leaderboard_high_score + " 4321",
        std::string("score ") + GPGSIdsPLK::leaderboard_tickets + " " + std::to_string(ScoreManager::GetCurrentGameTickets()),
        std::string("score ") + GPGSIdsPLK::leaderboard_games + " 12"};
    EXPECT_EQ(play->CallsStartingWith("score"), expected);
    // Still only the prize sets: twelve games played do not add the first-game unlock at sign-in.
    EXPECT_EQ(play->CallsStartingWith("unlock").size(), 27u);
}

TEST_F(AchievementsTest, AFailedSignInShowsTheAlertOnlyWhenThePlayerAskedForIt) {
    Start({.signedIn = false});
    // The silent attempt goes first, while no alert has been recorded; after the other one the
    // check for no calls could not hold.
    GooglePlay::SignIn(true);
    play->Release();
    EXPECT_TRUE(native->calls.empty()) << "a silent failure is silent";
    GooglePlay::SignIn(false);
    play->Release();
    EXPECT_EQ(NativeCalls(),
              std::vector<std::string>{"_ShowAlert Google Play Game Services|There was a problem logging into Google Play "
                                       "Game Services.  Please check your internet connection and try again later."});
    EXPECT_TRUE(play->CallsStartingWith("unlock").empty());
    EXPECT_TRUE(play->CallsStartingWith("open").empty());
}

// Every report of the end of a game, on each platform, against services that would accept them all.
TEST_F(AchievementsTest, OnlyThePlatformsOwnServiceHearsTheReportsAndNothingWithoutSignIn) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        bool signedIn;
        bool playGamesHears, gameCenterHears;
    };
    // The iOS and Windows rows leave Play Games signed in, so its silence there comes from the
    // platform and not from a missing sign-in.
    for (const Case& c : {Case{"Android, signed in", engine::RuntimePlatform::Android, true, true, false},
                          Case{"Android, not signed in", engine::RuntimePlatform::Android, false, false, false},
                          Case{"iOS", engine::RuntimePlatform::IPhonePlayer, true, false, true},
                          Case{"Windows", engine::RuntimePlatform::WindowsPlayer, true, false, false}}) {
        SCOPED_TRACE(c.name);
        Start({.platform = c.platform, .signedIn = c.signedIn});
        play->authenticated = c.signedIn;
        LeaderboardReports::SubmitGameCenter({500, 500, 6, 3});
        BallManager::SubmitGooglePlayLeaderboards();
        AchievementReports::SubmitAchievements(6, 3);
        GooglePlay::SaveToCloud();
        // Game Center reports go out one answer at a time, so the answers are released before its
        // calls are judged.
        gameCenter->ReleaseAll();
        EXPECT_EQ(!play->calls.empty(), c.playGamesHears) << ::testing::PrintToString(play->calls);
        EXPECT_EQ(!gameCenter->calls.empty(), c.gameCenterHears) << ::testing::PrintToString(gameCenter->calls);
        EXPECT_EQ(GooglePlay::IsSignedIn(), c.playGamesHears);
        // Each row needs a world of its own platform. The framework calls TearDown once more after
        // the last row, so it has to bear being called twice.
        TearDown();
    }
}

TEST_F(AchievementsTest, TheGameCenterChainAddsEachGameToTheLifetimeTotalsOneReportAfterAnother) {
    Start({.platform = engine::RuntimePlatform::IPhonePlayer});
    const std::string id = LeaderboardReports::GAME_CENTER_PREFIX;
    // The total already held by the service: 12345 + 870 gives the 13215 expected below. Tickets
    // has no entry and counts as 0, so its first total is 10.
    gameCenter->entries[id + "Score"] = 12345;
    LeaderboardReports::SubmitGameCenter({.highScore = 2000, .score = 870, .tickets = 10, .gamesPlayed = 42});
    // Each report waits for the answer to the one before.
    EXPECT_EQ(gameCenter->calls, std::vector<std::string>{"score " + id + "HighScore 2000"});
    gameCenter->ReleaseAll();
    const std::vector<std::string> expected = {"score " + id + "HighScore 2000",
                                               "score " + id + "SingleGameTickets 10",
                                               "score " + id + "Games 42",
                                               "load " + id + "Score G:1",
                                               "score " + id + "Score 13215",
                                               "load " + id + "Tickets G:1",
                                               "score " + id + "Tickets 10"};
    EXPECT_EQ(gameCenter->calls, expected);
    // The next game adds to what the service now holds; a score past 32 bits stays whole.
    gameCenter->calls.clear();
    // Above 2147483647, the largest signed 32-bit value. Only Score is replaced; Tickets keeps the
    // 10 posted by the first game.
    gameCenter->entries[id + "Score"] = 3'000'000'000LL;
    LeaderboardReports::SubmitGameCenter({.highScore = 2000, .score = 100, .tickets = 5, .gamesPlayed = 43});
    gameCenter->ReleaseAll();
    // Position 4 is the lifetime score, after three plain reports and one load; position 6 is the
    // lifetime tickets, 10 + 5. Using at() makes a chain that stops short fail instead of reading
    // past the end.
    EXPECT_EQ(gameCenter->calls.at(4), "score " + id + "Score 3000000100");
    EXPECT_EQ(gameCenter->calls.at(6), "score " + id + "Tickets 15");
}

TEST_F(AchievementsTest, WithoutAnAuthenticatedPlayerTheChainNeverStarts) {
    Start({.platform = engine::RuntimePlatform::IPhonePlayer, .gameCenterIn = false});
    LeaderboardReports::SubmitGameCenter({2000, 870, 10, 42});
    AchievementReports::SubmitAchievements(4, 1);
    EXPECT_TRUE(gameCenter->calls.empty());
    // No request is waiting for an answer either, so nothing could set the chain going later.
    EXPECT_TRUE(gameCenter->pending.empty());
}

TEST_F(AchievementsTest, OnGooglePlaySignedInPostsTheLeaderboardsOnlyForTrue) {
    struct Case {
        const char* text;
        bool posts;
    };
    Start();
    // Seven games would earn the first-game unlock if achievements were reported, which gives the
    // check for no unlocks its force.
    ScoreManager::SetGamesPlayed(7);
    // Letter case and surrounding white space do not matter, but the whole word must match:
    // "truee" posts nothing.
    for (Case c : {Case{"true", true}, Case{" TRUE ", true}, Case{"True\n", true}, Case{"no", false},
                   Case{"false", false}, Case{"", false}, Case{"truee", false}}) {
        SCOPED_TRACE(c.text);
        Forget();
        Message("GameEngine", "OnGooglePlaySignedIn", c.text);
        // The three are the high score, tickets and games leaderboards.
        EXPECT_EQ(play->CallsStartingWith("score").size(), c.posts ? 3u : 0u);
        // On the front end there is no game whose feats could be reported.
        EXPECT_TRUE(play->CallsStartingWith("unlock").empty());
    }
}

TEST_F(AchievementsTest, OnGooglePlaySignedInDuringAGameAlsoReportsItsAchievements) {
    Start();
    world->world().scenes().LoadSceneAdditiveAsync("Game");
    // The scene loads asynchronously, so the world is stepped until the main game exists; only
    // then does the message find a game to report.
    ASSERT_TRUE(world->StepUntil([] { return GameFlow::instance && GameFlow::instance->mainGame; }, 60));
    ScoreManager::SetGamesPlayed(7);
    Forget();
    Message("GameEngine", "OnGooglePlaySignedIn", "true");
    EXPECT_EQ(play->CallsStartingWith("unlock"), std::vector<std::string>{Unlock(GPGSIdsPLK::achievement_first_game)});
    // One unlock, since 7 games are short of the 100th, plus three leaderboard scores. A score in
    // last place shows that the unlock did not come after them.
    ASSERT_EQ(play->calls.size(), 4u);
    EXPECT_EQ(play->calls.back(), std::string("score ") + GPGSIdsPLK::leaderboard_games + " 7") << "achievements first";
}

}  // namespace
}  // namespace pellark::test
