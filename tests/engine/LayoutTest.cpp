/*
 * Checks how a canvas scales to the window and where anchored rectangles end up in screen pixels.
 * Two parameterised suites set a window size and compare the canvas, or the screen rectangle of an
 * object built from JSON, with worked numbers. Further tests cover nesting, changes made later
 * through the RectTransform, and the bare placement arithmetic. Screen rectangles are measured
 * from the bottom left, and a length in canvas units becomes pixels when multiplied by the canvas
 * scale.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// A hundredth of a pixel of slack absorbs float rounding in the scaled values. EXPECT rather than
// ASSERT lets one run report all four wrong sides, with what naming the rectangle.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

struct ScaleCase {
    int w, h;
    float scale, canvasW, canvasH;
};
// gtest finds PrintTo through the argument's namespace, so it must stay beside the type. Without
// it a failing case is shown as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class CanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

// The expected scale is the smaller of width / 640 and height / 960. At 1080 x 1920 that is
// min(1.6875, 2), so the width stays 640 units and the height becomes 1920 / 1.6875 = 1137.78.
TEST_P(CanvasScaleTest, KeepsTheWholeReferenceAreaOnScreen) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.w, c.h);
    auto* cv = canvas->GetComponent<Canvas>();
    EXPECT_NEAR(cv->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(cv->size().x, c.canvasW, 0.01f);
    EXPECT_NEAR(cv->size().y, c.canvasH, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{640, 960, 1, 640, 960},          // the reference itself
                                           ScaleCase{1280, 1920, 2, 640, 960},        // same shape, twice the pixels
                                           ScaleCase{1080, 1920, 1.6875f, 640, 1137.78f},  // a tall phone grows upward
                                           ScaleCase{960, 960, 1, 960, 960},          // a square window grows sideways
                                           ScaleCase{320, 480, 0.5f, 640, 960}));

struct PlaceCase {
    const char* name;
    const char* rect;  // RectTransform component JSON
    Rect pixels;       // expected screen rect at 1080 x 1920, origin bottom left
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class AnchoredLayoutTest : public UiFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(AnchoredLayoutTest, LandsWhereItsAnchorsSayOnAScaledCanvas) {
    Screen::SetSize(1080, 1920);  // scale 1.6875, canvas 640 x 1137.78
    const PlaceCase& c = GetParam();
    GameObject* o = Build(std::string(R"({"name":"O","components":[)") + c.rect + "]}");
    Rect r;
    ASSERT_TRUE(UISystem::ScreenRect(*o, r));
    ExpectRect(r, c.pixels, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchoredLayoutTest,
    ::testing::Values(
        PlaceCase{"top centre, 50 below the top",
                  R"({"type":"RectTransform","anchors":[0.5,1],"pivot":[0.5,1],"size":[200,100],"anchoredPosition":[0,-50]})",
                  {371.25f, 1666.875f, 337.5f, 168.75f}},
        PlaceCase{"stretched with a 20 unit margin",
                  R"({"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-40,-40]})",
                  {33.75f, 33.75f, 1012.5f, 1852.5f}},
        PlaceCase{"bottom right corner, 10 in",
                  R"({"type":"RectTransform","anchors":[1,0],"pivot":[1,0],"size":[100,50],"anchoredPosition":[-10,10]})",
                  {894.375f, 16.875f, 168.75f, 84.375f}},
        PlaceCase{"full-width bar on the top edge",
                  R"({"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,80]})",
                  {0, 1785, 1080, 135}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(UiFixture, ChildrenFollowTheirParentsRectangleAndScale) {
    Screen::SetSize(1080, 1920);
    GameObject* parent = Build(R"({"name":"P","scale":[2,2,1],
        "components":[{"type":"RectTransform","anchors":[0.5,0.5],"size":[200,100]}],
        "children":[{"name":"C","components":[{"type":"RectTransform","anchors":[1,1],"pivot":[1,1],"size":[50,20]}]},
                    {"name":"Plain","children":[{"name":"Deep","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"sizeDelta":[0,10]}]}]}]})");
    const float s = 1.6875f;
    Rect r;
    // The parent: 200 x 100 scaled by 2 around its centre, at the screen's centre.
    ASSERT_TRUE(UISystem::ScreenRect(*parent, r));
    ExpectRect(r, {540 - 200 * s, 960 - 100 * s, 400 * s, 200 * s}, "parent");
    // The child sits in the parent's top-right corner and is scaled with it.
    ASSERT_TRUE(UISystem::ScreenRect(*At(parent, "C"), r));
    // The parent's top-right corner is at 540 + 200s, 960 + 100s. The child's 50 x 20 doubles to
    // 100 x 40 and hangs from that corner by its own top-right pivot, so its origin is 540 + 100s,
    // 960 + 60s.
    ExpectRect(r, {540 + 100 * s, 960 + 60 * s, 100 * s, 40 * s}, "child");
    // An object without a rectangle fills its parent, so its child lays out against the parent.
    ASSERT_TRUE(UISystem::ScreenRect(*At(parent, "Plain/Deep"), r));
    // Stretched between the bottom anchors, Deep takes the parent's full 400 scaled units of
    // width, and its height of 10 doubles to 20.
    ExpectRect(r, {540 - 200 * s, 960 - 100 * s, 400 * s, 20 * s}, "through a plain object");
}

TEST_F(UiFixture, PositionsAndSizesCanBeChangedWithoutTouchingTheAnchors) {
    GameObject* list = Build(R"({"name":"List","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-40,-60]}],
        "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,0]}]}]})");
    auto* content = At(list, "Content")->GetComponent<RectTransform>();
    // The vertical anchors coincide at 1, so the height comes wholly from sizeDelta. The width
    // stays stretched: 640 less the list's margin of 40 is 600.
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 3000);
    EXPECT_FLOAT_EQ(content->rect().height, 3000);
    EXPECT_FLOAT_EQ(content->rect().width, 600);
    EXPECT_EQ(content->anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(content->anchorMax, (Vec2{1, 1}));

    // The content's pivot sits on the list's top edge: 450 above the list's centre.
    EXPECT_NEAR(content->localPosition().y, 450, 1e-3f);
    // Moving the pivot from 450 to 500 must show up as 50 units of anchoredPosition, because the
    // anchor itself stays at 450.
    content->SetLocalPosition({0, 500, 0});
    EXPECT_NEAR(content->anchoredPosition.y, 50, 1e-3f);
    // With a pivot of 1 in y, the world position is the rectangle's top edge, which is why y plus
    // height is compared with 1000 below.
    content->SetPosition({320, 1000, 0});
    EXPECT_NEAR(content->position().y, 1000, 1e-3f);
    EXPECT_NEAR(content->worldRect().y + content->worldRect().height, 1000, 1e-3f);
}

TEST(RectPlacement, IsPlainArithmetic) {
    // A 100 x 40 rectangle anchored at the parent's left edge, pivot at its left middle, 10 in.
    Rect parent{-320, -480, 640, 960};
    // The anchor point is (-320, 0) and the offset moves the pivot to (-310, 0). The returned rect
    // is relative to that pivot, so it starts at x = 0 and reaches from -20 to 20 in y.
    auto p = RectTransform::Place(parent, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 40}, {10, 0});
    EXPECT_EQ(p.rect, (Rect{0, -20, 100, 40}));
    EXPECT_EQ(p.pivotInParent, (Vec2{-310, 0}));
}

}  // namespace
