/*
 * Checks the score, multiplier, high score and ticket counts kept by ScoreManager, and the digits
 * a Scoreboard shows for them. The fixture builds a small scene by hand: a game object with the
 * score keeper, and a board whose digit sprites hang under named groups. Tests change the counts
 * through static calls and read them back the same way, or look at which frame a digit sprite
 * shows. As those counts do not belong to a fixture object, the setup puts the score and the high
 * score at known values before a test starts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "play/Scoreboard.h"

using namespace pellark;
using engine::GameObject;
using engine::SpriteRenderer;

namespace {
// A score keeper and a scoreboard with the digit sprites at the paths the scoreboard looks for.
class ScoreTest : public ::testing::Test {
protected:
    // The order matters: the groups must hang under the board before the digits look them up there
    // by name, and the Scoreboard comes last, when its digits are in place. One test calls this a
    // second time to build the next game.
    void SetUp() override {
        world.scenes().CreateScene("Test");
        GameObject::Create("GameEngine")->AddComponent<ScoreManager>();
        GameObject* board = GameObject::Create("Scoreboard");
        for (const char* group : {"Score", "Multiplier", "BallsLeft"}) {
            GameObject* g = GameObject::Create(group);
            g->transform().SetParent(&board->transform());
        }
        // OnesDigit occurs under two groups, so each digit is attached through its group and later
        // read by path, such as Multiplier/OnesDigit.
        for (auto [group, digit] : {std::pair{"Score", "TensDigit"}, {"Score", "HundredsDigit"},
                                    {"Score", "ThousandsDigit"}, {"Score", "TenThousandsDigit"},
                                    {"Multiplier", "OnesDigit"}, {"BallsLeft", "OnesDigit"}}) {
            GameObject* d = GameObject::Create(digit);
            d->AddComponent<SpriteRenderer>()->frameCount = 10;
            d->transform().SetParent(board->transform().Find(group));
        }
        scoreboard = board->AddComponent<Scoreboard>();
        ScoreManager::ResetScore();
        ScoreManager::SetHighScore(0);
    }
    int Shown(const char* path) {
        // Each sprite has ten frames, one for each decimal digit, so the index of its current
        // animation is the digit on show.
        return scoreboard->transform().Find(path)->gameObject().GetComponent<SpriteRenderer>()->currentAnimation();
    }
    engine::World world;
    Scoreboard* scoreboard = nullptr;
};
}  // namespace

TEST_F(ScoreTest, PointsCountTimesTheMultiplierAndRaiseTheHighScore) {
    // The multiplier starts at 1, so two raises make it 3 and 40 points count as 120. The 10
    // points further down add 30, and 150 stays below the best score of 1000.
    ScoreManager::AddMultiplier();
    ScoreManager::AddMultiplier();
    ScoreManager::AddScore(40);
    EXPECT_EQ(ScoreManager::GetScore(), 120);
    EXPECT_EQ(ScoreManager::GetHighScore(), 120);
    ScoreManager::SetHighScore(1000);
    ScoreManager::AddScore(10);
    EXPECT_EQ(ScoreManager::GetHighScore(), 1000) << "a higher best score stays";
}

TEST_F(ScoreTest, CatchZonesAndNegativePointsChangeNothing) {
    ScoreManager::AddScore(30);
    for (int points : {0, -1, -2}) ScoreManager::AddScore(points);
    EXPECT_EQ(ScoreManager::GetScore(), 30);
    EXPECT_EQ(Shown("Score/TensDigit"), 3);
}

TEST_F(ScoreTest, MultiplierStopsAtNine) {
    // Twelve raises from 1 would give 13; the multiplier holds at 9, the largest value its single
    // digit can show.
    for (int i = 0; i < 12; ++i) ScoreManager::AddMultiplier();
    EXPECT_EQ(ScoreManager::GetMultiplier(), 9);
    ScoreManager::ResetScore();
    EXPECT_EQ(ScoreManager::GetMultiplier(), 1);
}

// Three ticket counts are kept apart: the balance, the running game's tickets and the final
// tickets. A reset clears the running game's count alone.
TEST_F(ScoreTest, ResetKeepsTheFinalTicketsAndTheBalance) {
    ScoreManager::SetTickets(100);
    ScoreManager::AddCurrentGameTickets(25);
    ScoreManager::SetFinalTickets(140);
    ScoreManager::ResetScore();
    EXPECT_EQ(ScoreManager::GetCurrentGameTickets(), 0);
    EXPECT_EQ(ScoreManager::GetFinalGameTickets(), 140);
    EXPECT_EQ(ScoreManager::GetTickets(), 100);
}

TEST_F(ScoreTest, ScoreboardShowsTensToTenThousandsAndTheMultiplier) {
    // Position 1 is the tens digit 5 and position 4 the ten thousands digit 2. The leading 1 has
    // no sprite on this board and is not shown.
    ScoreManager::AddScore(123450);
    EXPECT_EQ(Shown("Score/TenThousandsDigit"), 2);
    EXPECT_EQ(Shown("Score/ThousandsDigit"), 3);
    EXPECT_EQ(Shown("Score/HundredsDigit"), 4);
    EXPECT_EQ(Shown("Score/TensDigit"), 5);
    EXPECT_EQ(Shown("Multiplier/OnesDigit"), 1);
}

TEST(GetNthDigit, DigitsOfADecimalNumber) {
    struct Case {
        int x, n, digit;
    };
    // Positions count from 0 at the ones. Position 5 still reads a real digit, the 1 of 123450,
    // while positions 6 and 7 give 9 even for the number 5.
    for (Case c : {Case{98760, 1, 6}, Case{98760, 0, 0}, Case{98760, 4, 9}, Case{5, 7, 9}, Case{5, 6, 9},
                   Case{123450, 5, 1}, Case{7, 0, 7}}) {
        EXPECT_EQ(Scoreboard::GetNthDigit(c.x, c.n), c.digit) << c.x << " digit " << c.n;
    }
}

TEST_F(ScoreTest, AScoreboardOfAnUnloadedGameIsFoundAgainInTheNext) {
    ScoreManager::AddScore(10);
    GameObject::Destroy(GameObject::Find("Scoreboard"));
    world.Step(0.016f);
    ScoreManager::AddScore(10);  // no scoreboard: nothing to show, nothing breaks
    // This builds a new board and points the scoreboard member at it. It also resets the score, so
    // the 50 points show a 5; with the earlier 20 points kept it would be a 7.
    SetUp();
    ScoreManager::AddScore(50);
    EXPECT_EQ(Shown("Score/TensDigit"), 5);
}

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

// The counters stop at the ends of an int; none of them wraps round to the other sign.
TEST_F(ScoreTest, CountersStopAtTheLimitsOfAnInt) {
    struct Case {
        const char* what;
        int start;
        int add;
        int expected;
    } tickets[] = {
        {"one past the top", kMax, 1, kMax},       {"far past the top", kMax - 5, kMax, kMax},
        {"up to the top", kMax - 5, 5, kMax},      {"below the bottom", kMin, -1, kMin},
        {"far below", kMin + 3, kMin, kMin},       {"spending from the top", kMax, -10, kMax - 10},
    };
    // The balance is set directly before each addition, so no row depends on the one before it.
    for (const Case& c : tickets) {
        ScoreManager::SetTickets(c.start);
        ScoreManager::AddTickets(c.add);
        EXPECT_EQ(ScoreManager::GetTickets(), c.expected) << c.what;
    }
    ScoreManager::ResetScore();
    ScoreManager::AddCurrentGameTickets(kMax - 1);
    ScoreManager::AddCurrentGameTickets(10);
    EXPECT_EQ(ScoreManager::GetCurrentGameTickets(), kMax);

    // Games played stop at the top too: the game's settlement counts them (its own table test).

    // The score at its top with the multiplier at 9: the product itself would not fit an int.
    ScoreManager::ResetScore();
    // Eight raises from the starting 1 bring the multiplier to 9.
    for (int i = 0; i < 8; ++i) ScoreManager::AddMultiplier();
    ScoreManager::SetHighScore(0);
    // 2147483647 / 9 + 1 is 238609295, and nine times that is 2147483655, just 8 above the largest
    // int. It is the smallest number of points that goes over at this multiplier.
    ScoreManager::AddScore(kMax / 9 + 1);
    EXPECT_EQ(ScoreManager::GetScore(), kMax);
    ScoreManager::AddScore(100);
    EXPECT_EQ(ScoreManager::GetScore(), kMax);
    EXPECT_EQ(ScoreManager::GetHighScore(), kMax) << "the high score follows the score to the top";
}
