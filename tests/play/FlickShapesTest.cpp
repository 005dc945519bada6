#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "play/MainGame.h"

namespace pellark::test {
namespace {

struct Flick {
    float share, seconds;  // of the screen's height, and how long it took
};
const Flick kFlicks[] = {{0.15f, 0.12f}, {0.35f, 0.12f}, {0.55f, 0.12f}, {0.35f, 0.3f}, {0.65f, 0.3f}};

// The strengths the table's gesture gives straight flicks up the middle on a screen of this shape.
std::vector<float> StrengthsAt(int width, int height) {
    TestWorld::Config config;
    config.width = width;
    config.height = height;
    TestWorld world(config);
    std::vector<float> out;
    if (!world.Boot()) return out;
    world.StepUntil([] { return GameStateManager::GetGameState() != GAME_STATE::LOAD; }, 600);
    world.world().scenes().LoadSceneAdditiveAsync("Game");
    world.Step(3);
    auto* game = engine::GameObject::FindComponent<MainGame>("Game");
    if (!game) return out;
    const ThrowGesture gesture = game->Gesture();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Flick& f : kFlicks) {
        Swipe s{{w / 2, h * 0.1f}, {w / 2, h * (0.1f + f.share)}, f.seconds};
        std::optional<SwipeThrow> t = gesture.Throw(gesture.Measure(s), 0);
        out.push_back(t ? t->strength : -1);
    }
    return out;
}

struct Shape {
    int width, height;
};

class FlickShapes : public ::testing::TestWithParam<Shape> {};

// A flick is the share of the screen's height it covers and its time: every phone and tablet throws it
// as the 640 × 960 screen does, whatever field of view its camera shows the lane with.
TEST_P(FlickShapes, TheSameFlickThrowsAsOnTheReferenceScreen) {
    const std::vector<float> reference = StrengthsAt(640, 960);
    ASSERT_EQ(reference.size(), std::size(kFlicks));
    const std::vector<float> here = StrengthsAt(GetParam().width, GetParam().height);
    ASSERT_EQ(here.size(), std::size(kFlicks));
    for (size_t i = 0; i < here.size(); ++i) {
        SCOPED_TRACE(std::to_string(kFlicks[i].share) + " of the height in " + std::to_string(kFlicks[i].seconds) + " s");
        EXPECT_GT(reference[i], 0) << "the flick throws";
        EXPECT_NEAR(here[i], reference[i], 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlickShapes,
                         ::testing::Values(Shape{540, 1200}, Shape{1080, 1920}, Shape{1440, 3200}, Shape{768, 1024},
                                           Shape{1200, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace pellark::test
