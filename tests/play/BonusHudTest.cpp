/*
 * Checks one bonus announcement on its own, built from a small JSON prefab in a bare world. The
 * screen ratio is set first, then the copy is instantiated and picks its place from it; a show
 * method sizes the sprite, chooses its frame and starts the rise, and the message at the end of
 * the rise hides the copy and puts it back. The ratio is global state, so the fixture saves and
 * restores it around each test.
 */
#include <gtest/gtest.h>

#include "app/GameFlow.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BonusHud.h"

using namespace pellark;
using engine::GameObject;
using engine::Json;
using engine::Vec3;

namespace {
// The announcement as the scene holds it: a sprite strip of the three texts, a rising "MoveUp" that
// ends with MoveUpEnd, and a distinct placement per screen shape.
const char* kHud = R"({"name": "BonusHud", "position": [100, 5, 6], "components": [
    {"type": "SpriteRenderer", "texture": "Sprites/BonusHud", "frameCount": 3},
    {"type": "Animation", "clips": [{"name": "MoveUp", "endMessage": "MoveUpEnd", "position": {"relative": true,
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0.5, 0]}]}}]},
    {"type": "BonusHud", "iPadPosX": 1, "iPhonePosX": 2, "posX800x1280": 3, "posX480x800": 4,
     "posX600x1024": 5, "iPhone5PosX": 6, "iPhoneXPosX": 7, "iPhoneXPosZ": 9}]})";

class BonusHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = GameFlow::screenWidthOverHeight;
        // 640 by 960 is the starting shape; Make replaces it with the ratio of the case.
        GameFlow::screenWidthOverHeight = 640.0f / 960.0f;
        world.scenes().CreateScene("Game");
    }
    void TearDown() override { GameFlow::screenWidthOverHeight = saved; }
    BonusHud* Make(float ratio) {
        // Must come before Instantiate: the copy chooses its position while it is being created,
        // and the placement test checks it without running a frame.
        GameFlow::screenWidthOverHeight = ratio;
        GameObject* o = GameObject::Instantiate(prefab);
        return o ? o->GetComponent<BonusHud>() : nullptr;
    }
    void Steps(int n) {
        // MoveUp lasts one second, so ten of these steps play it from start to end.
        for (int i = 0; i < n; ++i) world.Step(0.1f);
    }
    float saved = 0;
    engine::World world;
    engine::Prefab prefab{Json::parse(kHud)};
};
}  // namespace

TEST_F(BonusHudTest, PlacementFollowsTheScreenShape) {
    struct Case {
        float ratio;
        Vec3 expected;
    };
    // Exact limits are listed beside ratios within a band, because a limit belongs to the wider
    // shape: 0.75 still gives x 1, while 0.7 gives 2. The y of 5 always comes from the prefab; z
    // changes from 6 to 9 only in the two narrowest cases.
    for (Case c : {Case{0.8f, {1, 5, 6}}, Case{0.75f, {1, 5, 6}}, Case{0.7f, {2, 5, 6}}, Case{0.65f, {2, 5, 6}},
                   Case{0.64f, {3, 5, 6}}, Case{0.625f, {3, 5, 6}}, Case{0.61f, {4, 5, 6}}, Case{0.6f, {4, 5, 6}},
                   Case{0.59f, {5, 5, 6}}, Case{0.5859f, {5, 5, 6}}, Case{0.57f, {6, 5, 6}}, Case{0.5625f, {6, 5, 6}},
                   Case{0.56f, {6, 5, 6}}, Case{0.5f, {7, 5, 9}}, Case{0.4618f, {7, 5, 9}}}) {
        SCOPED_TRACE(c.ratio);
        BonusHud* hud = Make(c.ratio);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->transform().localPosition(), c.expected);
        // The stored home must be the adjusted place, not the prefab's x of 100, because the end
        // of the rise returns the copy there.
        EXPECT_EQ(hud->myOriginalPosition, c.expected);
        ASSERT_NE(hud->myPackedSprite, nullptr);
        EXPECT_FALSE(hud->myPackedSprite->visible) << "a new copy is hidden";
        EXPECT_NE(hud->moveUp, nullptr);
    }
}

TEST_F(BonusHudTest, EachAnnouncementSetsItsSizeOffsetAndFrameAndRises) {
    struct Case {
        // A member pointer lets the three show methods run through the same checks.
        void (BonusHud::*show)();
        Vec3 scale;
        float offsetX;
        int frame;
    };
    for (Case c : {Case{&BonusHud::ShowExtraBallBonus, {0.169f, 0.13f, 1}, 0.088f, 0},
                   Case{&BonusHud::ShowExtraTicketBonus, {0.182f, 0.13f, 1}, 0.0945f, 1},
                   Case{&BonusHud::ShowScoreBonus, {0.224f, 0.13f, 1}, 0.1155f, 2}}) {
        SCOPED_TRACE(c.frame);
        // A new copy for each case, so no size, offset or frame is left over from the one before.
        BonusHud* hud = Make(0.6667f);
        (hud->*c.show)();
        EXPECT_EQ(hud->transform().localScale(), c.scale);
        EXPECT_FLOAT_EQ(hud->myPackedSprite->offset.x, c.offsetX);
        EXPECT_FLOAT_EQ(hud->myPackedSprite->offset.y, 0.0f);
        EXPECT_TRUE(hud->myPackedSprite->visible);
        EXPECT_EQ(hud->myPackedSprite->currentAnimation(), c.frame);
        EXPECT_TRUE(hud->moveUp->isPlaying());
    }
}

TEST_F(BonusHudTest, TheEndOfMoveUpHidesItAndPutsItBack) {
    BonusHud* hud = Make(0.6667f);
    hud->ShowScoreBonus();
    Steps(5);
    // Half of the one-second rise of 0.5 has passed: 5 + 0.25 = 5.25.
    EXPECT_NEAR(hud->transform().localPosition().y, 5.25f, 1e-4f);
    EXPECT_TRUE(hud->myPackedSprite->visible);
    // Used again mid-flight, as the ring does after five quick bonuses: it starts over from its place.
    hud->ShowExtraBallBonus();
    EXPECT_NEAR(hud->transform().localPosition().y, 5.0f, 1e-4f);
    // 0.9 s into the second rise the copy must still be visible. Had the first rise simply
    // continued, it would have ended at 1.0 s, well before this point at 1.4 s.
    Steps(9);
    EXPECT_TRUE(hud->myPackedSprite->visible);
    Steps(1);
    EXPECT_FALSE(hud->myPackedSprite->visible);
    // The rise ended at y 5.5, so y 5 shows the return. The x of 2 is the place for the ratio
    // 0.6667.
    EXPECT_EQ(hud->transform().localPosition(), (Vec3{2, 5, 6}));
}

TEST_F(BonusHudTest, ACopyWithoutSpriteOrAnimationStillWorks) {
    GameObject* bare = GameObject::Create("Bare");
    BonusHud* hud = bare->AddComponent<BonusHud>();
    hud->ShowExtraTicketBonus();
    EXPECT_EQ(bare->transform().localScale(), (Vec3{0.182f, 0.13f, 1}));
    // With no animation to send the end message, the test sends it by hand; a true result means
    // that the component receives it.
    EXPECT_TRUE(bare->SendMessage("MoveUpEnd"));
    EXPECT_EQ(bare->transform().localPosition(), hud->myOriginalPosition);
}
