#include "GameSceneFixture.h"
#include "engine/ui/Label.h"
#include "play/ThrowFeedback.h"

namespace pellark::test {
namespace {

// What the table tells the player about a throw: the hint while swiping, the points over the hole,
// the line for a throw that rolls back or misses.
class Feedback : public GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        feedback = engine::GameObject::FindComponent<ThrowFeedback>("TableCanvas");
        ASSERT_NE(feedback, nullptr);
        // The points a hole scores are the table's alone: no bonus may change them.
        bonus->pos.clear();
    }
    Hole* HoleWorth(int points) {
        Hole* found = nullptr;
        engine::GameObject::ForEachLiveObject([&](engine::GameObject& o) {
            if (auto* h = o.GetComponent<Hole>(); h && h->points == points && !found) found = h;
        });
        return found;
    }
    // The popups on screen now, by their text.
    std::vector<std::string> Popups() {
        std::vector<std::string> shown;
        engine::Transform* popups = feedback->transform().Find("Popups");
        for (engine::Transform* t : popups->children())
            if (auto* l = t->gameObject().GetComponent<engine::Label>(); l->color.a > 0.05f) shown.push_back(l->text);
        return shown;
    }
    ThrowFeedback* feedback = nullptr;
};

TEST_F(Feedback, AScoreRisesFromItsHoleWithTheMultiplierCounted) {
    struct Case {
        int points, multiplier;
        const char* shown;
    } cases[] = {{30, 1, "+30"}, {40, 3, "+120"}, {100, 1, "+100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScoreManager::ResetScore();
        for (int i = 1; i < c.multiplier; ++i) ScoreManager::AddMultiplier();
        Hole* hole = HoleWorth(c.points);
        ASSERT_NE(hole, nullptr);
        DropInto(BallInPlay(), hole);
        world.Step(3);
        EXPECT_EQ(Popups(), std::vector<std::string>{c.shown});
        // Gone again before the next throw is likely.
        world.StepSeconds(feedback->popupSeconds + 0.1f);
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(Feedback, AThrowThatRollsBackOrMissesSaysSo) {
    struct Case {
        int points;
        const char* cue;
    } cases[] = {{-2, "The ball rolled back - throw it again"}, {0, "Missed"}};
    for (const Case& c : cases) {
        Hole* zone = HoleWorth(c.points);
        ASSERT_NE(zone, nullptr);
        DropInto(BallInPlay(), zone);
        EXPECT_EQ(feedback->cueText(), c.cue);
        EXPECT_TRUE(Popups().empty()) << "nothing scored";
        world.StepSeconds(feedback->cueSeconds + 0.1f);
        EXPECT_EQ(feedback->cueText(), "");
    }
}

// The hint follows the finger: a longer swipe draws a longer row, and it goes when the finger lifts.
TEST_F(Feedback, TheHintShowsWhileSwipingAndGrowsWithTheSwipe) {
    auto& input = world.input();
    auto rowEnd = [&] {
        float z = 0;
        for (engine::Transform* t : engine::GameObject::Find("ThrowHint")->transform().children())
            z = std::min(z, t->position().z);
        return z;
    };
    input.MoveMouse({320, 80});
    input.PressMouse();
    world.Step();
    EXPECT_EQ(feedback->HintDotsShown(), 0) << "no swipe yet, no hint";
    input.MoveMouse({320, 260});
    world.Step();
    EXPECT_EQ(feedback->HintDotsShown(), 10);
    float shortRow = rowEnd();
    input.MoveMouse({320, 520});
    world.Step();
    EXPECT_LT(rowEnd(), shortRow - 0.1f) << "a longer swipe throws harder";
    input.ReleaseMouse();
    world.Step();
    EXPECT_EQ(feedback->HintDotsShown(), 0);
}

}  // namespace
}  // namespace pellark::test
