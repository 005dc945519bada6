#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "play/BonusIcon.h"

using namespace pellark;
using engine::GameObject;
using engine::Json;
using engine::Vec3;

namespace {
// Stands in for the bonus manager: counts the LaunchComplete calls its icons' launches end with.
struct LaunchCounter : engine::Component {
    int completes = 0;
    void Awake() override {
        // The string must match the clip's endMessage exactly, since the two are connected by name
        // alone.
        RegisterMessage("LaunchComplete", [this](const std::string&) { ++completes; });
    }
};

// The manager object with one icon child, laid out as the game scene has it.
const char* kScene = R"([{"name": "BonusManager", "position": [1, 2, 3], "children": [
    {"name": "MultiplierBonusIcon", "position": [0, 1, 0], "scale": [3, 3, 3], "components": [
        {"type": "Animation", "clips": [
            {"name": "Launch", "endMessage": "LaunchComplete", "messageTarget": "BonusManager",
             "position": {"relative": true, "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.6, "value": [0, 3, 0]}]}},
            {"name": "ScaleUp", "scale": {"keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.6, "value": [2, 2, 2]}]}},
            {"name": "Pulse", "loop": true, "scale": {"keys": [{"time": 0, "value": [1, 1, 1]},
                {"time": 0.5, "value": [1.1, 1.1, 1.1]}, {"time": 1, "value": [1, 1, 1]}]}}]},
        {"type": "BonusIcon"}],
     "children": [{"name": "bonus_icons3D", "children": [
        {"name": "bonus_icon3D_multiplier"}, {"name": "bonus_icon3D_balls"}, {"name": "bonus_icon_3D_tickets"}]}]}]}])";

class BonusIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().CreateScene("Game");
        engine::LoadContext ctx(*world.scenes().activeScene(), false);
        ctx.Build(Json::parse(kScene), nullptr);
        ctx.Finish();
        GameObject* manager = GameObject::Find("BonusManager");
        // The counter has to sit on this object because the Launch clip names it as its
        // messageTarget.
        counter = manager->AddComponent<LaunchCounter>();
        icon = manager->transform().Find("MultiplierBonusIcon")->gameObject().GetComponent<BonusIcon>();
    }
    void Steps(int n) {
        // Launch and ScaleUp both last 0.6 s, so six steps play them to the end.
        for (int i = 0; i < n; ++i) world.Step(0.1f);
    }
    // Which visuals are on: multiplier, balls, tickets.
    std::string Shown() const {
        std::string s;
        // A missing visual counts as off. && binds tighter than the conditional operator, so the
        // null test guards activeSelf.
        for (GameObject* v : {icon->multiplierRenderer, icon->ballsRenderer, icon->ticketsRenderer})
            s += v && v->activeSelf() ? '1' : '0';
        return s;
    }
    engine::World world;
    LaunchCounter* counter = nullptr;
    BonusIcon* icon = nullptr;
};
}  // namespace

TEST_F(BonusIconTest, FindsItsVisualsAndAnimations) {
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->multiplierRenderer->name(), "bonus_icon3D_multiplier");
    EXPECT_EQ(icon->ballsRenderer->name(), "bonus_icon3D_balls");
    // This name has one more underscore than the other two. The lookup goes by name, so scene and
    // code must keep that spelling.
    EXPECT_EQ(icon->ticketsRenderer->name(), "bonus_icon_3D_tickets");
    ASSERT_NE(icon->launch, nullptr);
    EXPECT_EQ(icon->launch->name(), "Launch");
    EXPECT_EQ(icon->scaleUp->name(), "ScaleUp");
    EXPECT_EQ(icon->pulse->name(), "Pulse");
}

TEST_F(BonusIconTest, TypeDecidesTheOneVisualShown) {
    struct Case {
        ICON_TYPE type;
        const char* shown;
    };
    // The same icon goes through all the types, so each SetType must also switch off the visual of
    // the type before it.
    for (Case c : {Case{ICON_TYPE::BALLS, "010"}, Case{ICON_TYPE::TICKETS, "001"}, Case{ICON_TYPE::MULTIPLIER, "100"}}) {
        icon->SetType(c.type);
        EXPECT_EQ(Shown(), c.shown);
        icon->Hide();
        EXPECT_EQ(Shown(), "000");
        // Show brings back only the visual of the current type, so Hide must not forget the type.
        icon->Show();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(BonusIconTest, PlacingPutsItAtTheWorldPointFullSizeAndPulsing) {
    // The parent stands at (1, 2, 3), which tells world from local coordinates: writing this point
    // as a local position would put the icon at (-1, 2.5, 10).
    icon->SetPosition({-2, 0.5f, 7});
    Vec3 p = icon->transform().position();
    EXPECT_NEAR(p.x, -2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    EXPECT_NEAR(p.z, 7.0f, 1e-5f);
    // The scene gives the icon a scale of 3, so a scale of 1 shows that placing it resets the
    // size.
    EXPECT_EQ(icon->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(icon->pulse->isPlaying());
}

TEST_F(BonusIconTest, LaunchFliesAndGrowsThenTellsTheManagerOnce) {
    // Placing first starts the pulse that Launch has to stop, and puts the icon at world height 0,
    // from which the relative flight is measured.
    icon->SetPosition({0, 0, 0});
    icon->Launch();
    EXPECT_TRUE(icon->launch->isPlaying());
    EXPECT_TRUE(icon->scaleUp->isPlaying());
    EXPECT_FALSE(icon->pulse->isPlaying()) << "the growth takes the scale from the pulse";
    // 0.3 s is half of both clips: the flight has covered 1.5 of its 3 units and the scale is
    // halfway from 1 to 2.
    Steps(3);
    EXPECT_NEAR(icon->transform().position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(icon->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(counter->completes, 0);
    Steps(3);
    EXPECT_EQ(counter->completes, 1);
    // The extra second would reveal an end message that is sent again after the clip has stopped.
    Steps(10);
    EXPECT_EQ(counter->completes, 1);
}

TEST_F(BonusIconTest, AnIconWithoutChildrenOrAnimationsDoesNothingHarmful) {
    // Nothing for the icon to find here: no visuals and no clips. The calls must get through with
    // null members, yet still move the object and remember the type.
    BonusIcon* bare = GameObject::Create("TicketsBonusIcon")->AddComponent<BonusIcon>();
    bare->SetType(ICON_TYPE::TICKETS);
    bare->Show();
    bare->Hide();
    bare->Launch();
    bare->SetPosition({1, 1, 1});
    EXPECT_EQ(bare->transform().position(), (Vec3{1, 1, 1}));
    EXPECT_EQ(bare->myType, ICON_TYPE::TICKETS);
}
