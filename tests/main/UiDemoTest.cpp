/*
 * Drives the demo panel with scripted mouse input and reads the outcome back from the widgets' own
 * components. Widgets are found by their path below Panel_Demo, their screen rectangles give the
 * points to press, and the world is stepped after each input so that the UI reacts before anything
 * is checked.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UISystem.h"
#include "main/UiDemo.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScrollViewPresenter.h"

using namespace engine;
using namespace pellark;

namespace {

// The demo panel, played with through scripted input as a player would in the window.
class UiDemoTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use panel without
    // checking it.
    void SetUp() override {
        world.world().scenes().CreateScene("Demo");
        ASSERT_TRUE(LoadUiDemo());
        world.Step();
        panel = GameObject::Find("Panel_Demo");
        ASSERT_NE(panel, nullptr);
    }
    GameObject* At(const char* path) {
        Transform* t = panel->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    Vec2 Centre(const char* path) {
        Rect r;
        EXPECT_TRUE(UISystem::ScreenRect(*At(path), r)) << path;
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Press and release each get a step of their own; without the one between, both would fall
    // into the same frame.
    void Tap(Vec2 p) {
        world.input().MoveMouse(p);
        world.input().PressMouse(0);
        world.Step();
        world.input().ReleaseMouse(0);
        world.Step();
    }
    std::string Status() { return At("StatusLabel")->GetComponent<LabelViewPresenter>()->GetText(); }

    test::TestWorld world;
    GameObject* panel = nullptr;
};

TEST_F(UiDemoTest, TheButtonCountsItsPresses) {
    EXPECT_EQ(Status(), "Press the button");
    Tap(Centre("PressButton"));
    EXPECT_EQ(Status(), "Pressed 1 time");
    Tap(Centre("PressButton"));
    EXPECT_EQ(Status(), "Pressed 2 times");
}

TEST_F(UiDemoTest, TheToggleShowsAndHidesTheBadge) {
    auto* badge = At("Badge")->GetComponent<ImageViewPresenter>();
    EXPECT_TRUE(badge->IsVisible());
    Tap(Centre("ShowToggle"));
    EXPECT_FALSE(badge->IsVisible());
    Tap(Centre("ShowToggle/Text"));  // the caption is part of the toggle
    EXPECT_TRUE(badge->IsVisible());
}

TEST_F(UiDemoTest, TheListHoldsAHundredCellsThatScrollAndAnswerTaps) {
    auto* list = At("ScrollView")->GetComponent<ScrollViewPresenter>();
    ASSERT_EQ(list->GetContentTransform()->childCount(), 100);
    // 5600 over 100 cells is 56 a cell on average.
    EXPECT_EQ(list->GetContentHeight(), 5600);
    auto* scroll = At("ScrollView")->GetComponent<ScrollRect>();
    // 1 is the top of the list, so cell 0 is in view for the tap below; scrolling down lowers the
    // value.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    Rect first;
    ASSERT_TRUE(UISystem::ScreenRect(list->GetContentTransform()->GetChild(0)->gameObject(), first));
    Tap({first.x + first.width / 2, first.y + first.height / 2});
    EXPECT_EQ(Status(), "Cell 1 chosen");

    // Dragging up from a cell scrolls the list; the bar follows and no cell is chosen.
    Vec2 from = Centre("ScrollView");
    world.input().MoveMouse(from);
    world.input().PressMouse(0);
    world.Step();
    // Ten moves of 30 make a drag of 300 upwards, since y grows towards the top of the screen.
    for (int i = 1; i <= 10; ++i) {
        world.input().MoveMouse(from + Vec2{0, 30.0f * static_cast<float>(i)});
        world.Step();
    }
    world.input().ReleaseMouse(0);
    world.Step(30);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    // rfind with position 0 matches only at the start of the text. A cell chosen by the release
    // would have left "Cell N chosen" here instead.
    EXPECT_EQ(Status().rfind("List at ", 0), 0u) << Status();
    EXPECT_FLOAT_EQ(At("Scrollbar")->GetComponent<Scrollbar>()->value(), scroll->verticalNormalizedPosition());
}

}  // namespace
