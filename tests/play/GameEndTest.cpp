#include "GameSceneFixture.h"
#include "engine/prefs/Prefs.h"

namespace pellark::test {
namespace {

class GameEnd : public GameScene {
protected:
    // Registers `count` throws the way holes do, then lets the end of the game run its course.
    void Register(int count) {
        for (int i = 0; i < count; ++i) rack->StartRoutine(rack->RegisterScore());
    }
    void SetUp() override {
        GameScene::SetUp();
        BallManager::GameOver.Subscribe(this, 7, [this](const void*, const engine::EventArgs&) { ++overs; });
    }
    void TearDown() override {
        BallManager::GameOver.Unsubscribe(this, 7);
        GameScene::TearDown();
    }
    int overs = 0;
};

struct TicketCase {
    const char* name;
    int score;
    int bonusTickets;
    int gamesBefore;
    std::optional<GamesPlayedReward> reward;
    int finalTickets;
    const char* screen;
};

// One ticket per 80 points (rounded down), plus the game's bonus tickets and a milestone reached by this
// very game, all four times over.
const TicketCase kTickets[] = {
    {"1000 points", 1000, 0, 0, std::nullopt, 48, "GameOver"},
    {"790 points", 790, 0, 0, std::nullopt, 36, "GameOver"},
    {"800 points and 25 bonus tickets", 800, 25, 0, std::nullopt, 140, "GameOver"},
    {"the game reaching a 25-ticket milestone", 1000, 0, 9, GamesPlayedReward{25, 10}, 148, "ShowRewardMenu"},
    {"a milestone further away", 1000, 0, 5, GamesPlayedReward{25, 10}, 48, "GameOver"},
    {"an item milestone", 400, 0, 0, GamesPlayedReward{0, 1}, 20, "ShowRewardMenu"},
};

TEST_F(GameEnd, ScoreBecomesTicketsTimesFour) {
    for (const TicketCase& c : kTickets) {
        SCOPED_TRACE(c.name);
        ScoreManager::ResetScore();
        ScoreManager::SetGamesPlayed(c.gamesBefore);
        ScoreManager::SetTickets(100);
        ScoreManager::AddScore(c.score);
        ScoreManager::AddCurrentGameTickets(c.bonusTickets);
        int asked = -1;
        BallManager::GetNextReward = [&](int games) {
            asked = games;
            return c.reward;
        };
        rack->numBallsRegistered = 0;
        spy->opened.clear();
        overs = 0;
        engine::Time::SetTimeScale(1);
        Register(rack->totalBalls);
        world.StepSeconds(1.9f);
        EXPECT_EQ(overs, 0) << "the end waits two seconds";
        world.StepSeconds(0.2f);
        EXPECT_EQ(overs, 1);
        EXPECT_EQ(asked, c.gamesBefore) << "the milestone is looked up with the count before the game";
        EXPECT_EQ(ScoreManager::GetGamesPlayed(), c.gamesBefore + 1);
        EXPECT_EQ(ScoreManager::GetFinalGameTickets(), c.finalTickets);
        EXPECT_EQ(ScoreManager::GetTickets(), 100 + c.finalTickets);
        ASSERT_EQ(spy->opened.size(), 1u);
        EXPECT_EQ(spy->opened[0], c.screen);
    }
}

TEST_F(GameEnd, TheCatalogueDecidesTheMilestone) {
    // After nine games the next milestone is 25 tickets at ten.
    ScoreManager::SetGamesPlayed(9);
    ScoreManager::AddScore(1000);
    Register(rack->totalBalls);
    world.StepSeconds(2.2f);
    EXPECT_EQ(ScoreManager::GetFinalGameTickets(), (12 + 25) * 4);
    ASSERT_EQ(spy->opened.size(), 1u);
    EXPECT_EQ(spy->opened[0], "ShowRewardMenu");
}

TEST_F(GameEnd, RewardScreenFreezesTheGame) {
    BallManager::GetNextReward = [](int) { return std::optional<GamesPlayedReward>(GamesPlayedReward{25, 1}); };
    // The screens take the game out of play when they open; do the same so the rack leaves speed alone.
    rack->GameOver.Subscribe(this, 8, [](const void*, const engine::EventArgs&) {
        GameStateManager::SetGameState(GAME_STATE::GAME_OVER_REWARD);
    });
    Register(rack->totalBalls);
    world.StepSeconds(2.2f);
    rack->GameOver.Unsubscribe(this, 8);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(GameEnd, EachExtraBallMovesTheEndOneThrowLater) {
    rack->AddTotalBalls();
    rack->AddTotalBalls();
    EXPECT_EQ(rack->totalBalls, 11);
    Register(10);
    world.StepSeconds(3);
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(rack->numBallsRegistered, 10);
    Register(1);
    world.StepSeconds(2.2f);
    EXPECT_EQ(overs, 1);
    // Later registrations of the same game end at once.
    Register(1);
    world.StepSeconds(2.2f);
    EXPECT_EQ(overs, 1);
}

TEST_F(GameEnd, PerfectGamesAreRecordedAgainstTheThrowsOfTheGame) {
    rack->AddTotalBalls();
    // Every one of nine balls in a 50: one short of ten throws.
    bonus->perfect50Count = 9;
    bonus->perfect100Count = 10;
    Register(rack->totalBalls);
    world.StepSeconds(2.2f);
    EXPECT_EQ(engine::Prefs::GetInt("Perfect50"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Perfect100"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("PerfectBonus"), 0);
}

}  // namespace
}  // namespace pellark::test
