#include <string>

#include "TableWindow.h"
#include "app/ScoreManager.h"
#include "engine/render/SpriteRenderer.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusHud.h"
#include "play/BonusManager.h"

namespace pellark::test {
namespace {

// The table framed for each screen shape the camera has a placement for: the near end of the lane
// with the throwing line fills the lower part of the picture, the rack's waiting balls are drawn where
// they lie, and the scoreboard shows a scored throw.
struct Shape {
    const char* name;
    int width, height;
};

class TableShapes : public TableWindow, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override { ASSERT_TRUE(Open(GetParam().width, GetParam().height)); }
};

TEST_P(TableShapes, LowerPartShowsTheLaneAndTheBallInHand) {
    auto* lane = engine::GameObject::Find("Lane");
    ASSERT_NE(lane, nullptr);
    // Down the middle of the lower third: lane pixels, not the front bank in front of them.
    std::vector<engine::Vec2> lowerThird;
    for (float f : {0.70f, 0.76f, 0.82f, 0.88f})
        for (float x : {0.42f, 0.5f, 0.58f})
            lowerThird.push_back({static_cast<float>(width) * x, static_cast<float>(height) * (1 - f)});
    EXPECT_EQ(PaintedAtScreen(*lane, lowerThird), static_cast<int>(lowerThird.size()));

    // The readied ball waits on the throwing line, drawn in the lower part of the picture.
    auto* rack = engine::GameObject::FindComponent<BallManager>("BallManager");
    ASSERT_NE(rack, nullptr);
    rack->SetBallStartPosition(0.1f);
    Frame();
    Ball* ready = rack->balls[static_cast<size_t>(rack->currentBallIndex)];
    engine::Vec3 s = Screen(ready->GetPosition());
    EXPECT_LT(s.y, static_cast<float>(height) * 0.3f) << "the ball in hand sits low on the screen";
    EXPECT_GT(s.y, 0.0f);
    ASSERT_NE(ready->myRenderer, nullptr);
    EXPECT_EQ(DrawnAt(ready->myRenderer->gameObject(), {ready->GetPosition()}), 1);
}

TEST_P(TableShapes, RackBallsAreDrawnWhereTheyWait) {
    auto* rack = engine::GameObject::FindComponent<BallManager>("BallManager");
    ASSERT_NE(rack, nullptr);
    for (int i = 0; i < 60; ++i) Frame();
    int drawn = 0;
    for (Ball* b : rack->balls) {
        engine::Vec3 s = Screen(b->GetPosition());
        EXPECT_TRUE(s.z > 0 && s.x > 0 && s.y > 0 && s.x < static_cast<float>(width) && s.y < static_cast<float>(height))
            << "a waiting ball is off the screen";
        // Seen from the lane, each ball covers the lower half of the one behind it and the rack's stop
        // the lower half of the front one: what shows of a waiting ball is its top.
        engine::Vec3 top = Screen(b->GetPosition() + engine::Vec3{0, 0.032f, 0});
        drawn += PaintedAtScreen(b->myRenderer->gameObject(), {{top.x, top.y}});
    }
    EXPECT_GE(drawn, 7) << "of the rack's 9 balls";
}

TEST_P(TableShapes, ScoreboardShowsAScoredThrow) {
    // Where a throw lands is the table's doing alone: no bonus may change its points.
    engine::GameObject::FindComponent<BonusManager>("BonusManager")->pos.clear();
    engine::GameObject* tens = engine::GameObject::Find("TensDigit");
    ASSERT_NE(tens, nullptr);
    auto* sprite = tens->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    engine::Vec3 c = Screen(tens->transform().position());
    ASSERT_TRUE(c.y > 0 && c.y < static_cast<float>(height) && c.x > 0 && c.x < static_cast<float>(width))
        << "the score is off the screen";
    // Clear of the HUD's top strip (its buttons reach 90 of 960 units down).
    EXPECT_LT(c.y, static_cast<float>(height) * (1 - 90.0f / 960.0f));
    // The digit's box on screen, from its corners.
    engine::Vec3 a = Screen(tens->transform().TransformPoint({-sprite->size.x / 2, -sprite->size.y / 2, 0}));
    engine::Vec3 b = Screen(tens->transform().TransformPoint({sprite->size.x / 2, sprite->size.y / 2, 0}));
    EXPECT_GT(std::abs(b.y - a.y), static_cast<float>(height) * 0.015f) << "too small to read";
    auto box = [&](const std::vector<uint8_t>& px) {
        std::vector<std::array<int, 3>> out;
        for (float y = std::min(a.y, b.y); y <= std::max(a.y, b.y); y += 1)
            for (float x = std::min(a.x, b.x); x <= std::max(a.x, b.x); x += 1) out.push_back(Pixel(px, x, y));
        return out;
    };
    auto before = box(Draw());
    Throw(SDLK_s);
    auto* rack = engine::GameObject::FindComponent<BallManager>("BallManager");
    for (int i = 0; i < 600 && rack->numBallsRegistered == 0; ++i) Frame();
    ASSERT_EQ(ScoreManager::GetScore(), 30);
    Frame();
    auto after = box(Draw());
    ASSERT_EQ(before.size(), after.size());
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        if (Difference(before[i], after[i]) > 60) ++changed;
    EXPECT_GT(changed, before.size() / 10) << "the tens digit did not change from 0 to 3";
}

// A bonus announcement is drawn in the middle of the picture, clear of the HUD's buttons at the top, all
// the way up its rise.
TEST_P(TableShapes, AnnouncementsAreCentredAndClearOfTheHud) {
    auto* bonus = engine::GameObject::FindComponent<BonusManager>("BonusManager");
    ASSERT_NE(bonus, nullptr);
    // A switch rather than an array of member pointers: GCC's bounds sanitizer misreads an index into one.
    auto show = [](BonusHud& hud, size_t i) {
        switch (i) {
            case 0: hud.ShowExtraBallBonus(); break;
            case 1: hud.ShowExtraTicketBonus(); break;
            default: hud.ShowScoreBonus(); break;
        }
    };
    for (size_t i = 0; i < 3; ++i) {
        BonusHud* hud = bonus->bonusHud[i].get();
        ASSERT_NE(hud, nullptr);
        show(*hud, i);
        auto* sprite = hud->myPackedSprite;
        ASSERT_NE(sprite, nullptr);
        for (int frame = 0; frame < 70; ++frame) {
            Frame();
            if (frame % 10 != 0) continue;
            auto corner = [&](float fx, float fy) {
                return Screen(sprite->transform().TransformPoint(
                    {sprite->offset.x + sprite->size.x * fx, sprite->offset.y + sprite->size.y * fy, 0}));
            };
            engine::Vec3 a = corner(-0.5f, -0.5f), b = corner(0.5f, 0.5f);
            float centre = (a.x + b.x) / 2, top = std::max(a.y, b.y);
            EXPECT_NEAR(centre, static_cast<float>(width) / 2, static_cast<float>(width) * 0.06f) << "announcement " << i;
            EXPECT_LT(top, static_cast<float>(height) * (1 - 100.0f / 960.0f)) << "announcement " << i << " under the HUD";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TableShapes,
                         ::testing::Values(Shape{"Phone640x960", 640, 960}, Shape{"Tablet768x1024", 768, 1024},
                                           Shape{"Tall540x1200", 540, 1200}, Shape{"Hd1080x1920", 1080, 1920},
                                           Shape{"Tall1440x3200", 1440, 3200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellark::test
