/*
 * Sends taps, presses, drags and touches through the UI and checks which button receives the
 * click, or how far a list scrolls. The screens are built from JSON text: two overlapping panels
 * for questions of hit order, and a masked list of ten cells for scrolling. Input goes in through
 * the fixture's helpers, and results are read from click counters subscribed to the buttons, from
 * raycasts and from the ScrollRect. Positions are in screen units with y pointing up. Since the
 * layouts are simple multiples of 100, each expected hit can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using uitest::Box;
using uitest::UiFixture;

namespace {

// Counts the clicks of a button by its notification.
struct ClickCounter {
    int clicks = 0;
    void OnClick(const void*, const EventArgs&) { ++clicks; }
    void Watch(GameObject* o) { o->GetComponent<Button>()->onClick.Subscribe(this, &ClickCounter::OnClick); }
};

// Two panels over the same spot: A, then B drawn on top of it. Each is a group holding a full-size
// button whose image takes hits.
class OverlapTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* name : {"A", "B"}) {
            // Both panels get the same rectangle, 100 to 400 on each axis, so (250, 250) is the
            // centre of both and only order and flags decide the hit. The second group, Inner,
            // lets a test set flags at two depths.
            GameObject* p = Build(std::string(R"({"name":")") + name + R"(","components":[)" + Box(100, 100, 300, 300) +
                                  R"(,{"type":"CanvasGroup"}],"children":[{"name":"Inner","components":[)" + uitest::kStretch +
                                  R"(,{"type":"CanvasGroup"}],"children":[{"name":"Button","components":[)" + uitest::kStretch +
                                  R"(,{"type":"Image"},{"type":"Button"}]}]}]})");
            (name[0] == 'A' ? a : b) = p;
        }
        ca.Watch(At(a, "Inner/Button"));
        cb.Watch(At(b, "Inner/Button"));
    }
    // The name of the panel whose image the pointer hits at the centre, or "" for nothing.
    std::string HitName() {
        Graphic* g = ui().Raycast({250, 250});
        if (!g) return "";
        // The hit image sits on Button, whose parent is Inner and whose grandparent is the panel.
        return g->transform().parent()->parent()->gameObject().name();
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    ClickCounter ca, cb;
};

// One change to the two panels and the panel that should be hit afterwards. The setup also
// receives the fixture, for cases that need to look up an inner object with At.
struct HitCase {
    const char* name;
    std::function<void(OverlapTest&, GameObject* a, GameObject* b)> setup;
    const char* hit;
};
// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class OverlapHitTest : public OverlapTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(OverlapHitTest, ThePointerHitsTheTopMostPanelThatTakesHits) {
    GetParam().setup(*this, a, b);
    EXPECT_EQ(HitName(), GetParam().hit) << GetParam().name;
}

// Gives null for an object without a group. The callers use the result unchecked, so they pass
// only the panels and their Inner children.
CanvasGroup* Group(GameObject* o) { return o->GetComponent<CanvasGroup>(); }

// The tests are numbered by index because the case names contain spaces and punctuation, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapHitTest,
    ::testing::Values(
        HitCase{"later sibling is on top", [](auto&, auto*, auto*) {}, "B"},
        HitCase{"reordered: first sibling moved last", [](auto&, GameObject* a, auto*) { a->transform().SetAsLastSibling(); }, "A"},
        HitCase{"top panel lets hits through", [](auto&, auto*, GameObject* b) { Group(b)->blocksRaycasts = false; }, "A"},
        HitCase{"an inner group cannot undo its parent's pass-through",
                [](auto& t, auto*, GameObject* b) {
                    // Letting hits through on the outer group covers everything beneath it, so the
                    // inner flag set to true does not bring the hit back to B.
                    Group(b)->blocksRaycasts = false;
                    Group(t.At(b, "Inner"))->blocksRaycasts = true;
                },
                "A"},
        HitCase{"a transparent panel still takes hits", [](auto&, auto*, GameObject* b) { Group(b)->alpha = 0; }, "B"},
        HitCase{"an inactive panel takes none", [](auto&, auto*, GameObject* b) { b->SetActive(false); }, "A"},
        HitCase{"an image that is no raycast target takes none",
                [](auto& t, auto*, GameObject* b) { t.At(b, "Inner/Button")->template GetComponent<Image>()->raycastTarget = false; },
                "A"},
        HitCase{"both let hits through",
                [](auto&, GameObject* a, GameObject* b) {
                    Group(a)->blocksRaycasts = false;
                    Group(b)->blocksRaycasts = false;
                },
                ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(OverlapTest, ATapClicksOnlyTheButtonOnTop) {
    Tap({250, 250});
    EXPECT_EQ(cb.clicks, 1);
    EXPECT_EQ(ca.clicks, 0);

    // The counts are running totals: B stays at 1 from the first tap, and A gets the second.
    Group(b)->blocksRaycasts = false;
    Tap({250, 250});
    EXPECT_EQ(cb.clicks, 1);
    EXPECT_EQ(ca.clicks, 1);
}

TEST_F(OverlapTest, ADisabledButtonOnTopSwallowsTheTapInsteadOfPassingItOn) {
    // Unlike blocksRaycasts, this leaves the image a target. B is still hit and takes the tap, but
    // its button does not click, and A below hears nothing.
    Group(At(b, "Inner"))->interactable = false;
    Tap({250, 250});
    EXPECT_EQ(cb.clicks, 0);
    EXPECT_EQ(ca.clicks, 0);

    Group(At(b, "Inner"))->interactable = true;
    // The same result is expected from the button's own flag, with the group enabled again so that
    // only this flag is at work.
    At(b, "Inner/Button")->GetComponent<Button>()->interactable = false;
    Tap({250, 250});
    EXPECT_EQ(cb.clicks, 0);
    EXPECT_EQ(ca.clicks, 0);
}

TEST_F(OverlapTest, AClickNeedsTheReleaseOnTheButtonThatWasPressed) {
    Press({250, 250});
    // The press keeps the pointer with the UI, even when it moves off the panels, until the
    // release ends it.
    EXPECT_TRUE(ui().IsPointerCaptured());
    MoveTo({600, 800});  // off the button, which takes no drags
    Release();
    EXPECT_EQ(cb.clicks, 0);
    EXPECT_FALSE(ui().IsPointerCaptured());

    // Sliding off and back on before letting go still clicks.
    Press({250, 250});
    MoveTo({600, 800});
    // A different point from the one pressed, but still on the same button, which is what counts.
    MoveTo({260, 260});
    Release();
    EXPECT_EQ(cb.clicks, 1);
}

TEST_F(OverlapTest, TouchZeroWorksLikeTheMouse) {
    // Each touch phase is given for one frame and then stepped, so the press and the release are
    // seen in separate frames.
    input.AddTouch({0, TouchPhase::Began, {250, 250}, {}});
    Step();
    input.AddTouch({0, TouchPhase::Ended, {250, 250}, {}});
    Step();
    EXPECT_EQ(cb.clicks, 1);

    // A touch that vanishes without ending is no click.
    input.AddTouch({0, TouchPhase::Began, {250, 250}, {}});
    Step();
    // No touch is supplied for this frame. The press is dropped and the total stays at 1.
    Step();
    EXPECT_EQ(cb.clicks, 1);
}

TEST_F(OverlapTest, PressesOnEmptyScreenBelongToTheGame) {
    // Both panels end at 400, so nothing of the UI lies here and the press is not captured.
    Press({600, 900});
    EXPECT_FALSE(ui().IsPointerCaptured());
    Release();
    EXPECT_EQ(ca.clicks + cb.clicks, 0);
}

// A list of buttons in a masked, scrolling viewport.
class ScrollListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::string cells;
        // The cells hang from the top of the content, each 100 high: cell i starts 100 x i below
        // the top edge. They are as wide as the content.
        for (int i = 0; i < 10; ++i) {
            cells += std::string(i ? "," : "") + R"({"name":"Cell)" + std::to_string(i) +
                     R"(","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,100],"anchoredPosition":[0,)" +
                     std::to_string(-100 * i) + R"(]},{"type":"Image"},{"type":"Button"}]})";
        }
        // The list covers y = 100 to 400, so 300 of the content's 1000 units show and 700 are
        // hidden. The ScrollRect finds its viewport and content by paths that start at the list,
        // so these names must match those of the children.
        list = Build(R"({"name":"List","components":[)" + Box(100, 100, 400, 300) +
                     R"(,{"type":"Image"},{"type":"ScrollRect","viewport":"Viewport","content":"Viewport/Content"}],
            "children":[{"name":"Viewport","components":[)" + uitest::kStretch + R"(,{"type":"RectMask"}],
              "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,1000]}],
                "children":[)" + cells + "]}]}]}");
        scroll = list->GetComponent<ScrollRect>();
        for (int i = 0; i < 10; ++i) counters[i].Watch(At(list, ("Viewport/Content/Cell" + std::to_string(i)).c_str()));
    }
    int TotalClicks() const {
        int n = 0;
        for (auto& c : counters) n += c.clicks;
        return n;
    }
    GameObject* list = nullptr;
    ScrollRect* scroll = nullptr;
    ClickCounter counters[10];
};

TEST_F(ScrollListTest, ATapClicksTheCellUnderThePointer) {
    Tap({300, 350});  // 50 below the list's top edge: the first cell
    EXPECT_EQ(counters[0].clicks, 1);
    Tap({300, 150});  // 250 below it: the third
    EXPECT_EQ(counters[2].clicks, 1);
    // With one click each on cells 0 and 2, a total of 2 shows that no other cell was clicked.
    EXPECT_EQ(TotalClicks(), 2);
}

TEST_F(ScrollListTest, CellsOutsideTheViewportCannotBeHit) {
    // Cell 4 lies at 400..500 below the top, under the viewport's bottom edge (300).
    GameObject* hidden = At(list, "Viewport/Content/Cell4");
    // The list's top is at y = 400, so the cell spans -100 to 0 and its centre is at -50, below
    // the viewport's bottom at 100. The mask is what keeps the tap from reaching it.
    EXPECT_LT(Centre(hidden).y, 100);
    Tap(Centre(hidden));
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ScrollListTest, DraggingFromACellScrollsTheListAndCancelsTheCellsClick) {
    // 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Press({300, 150});
    for (int i = 1; i <= 6; ++i) MoveTo({300, 150 + 25.0f * i});
    // The content follows the finger exactly, from where it was pressed: 150 of 700 hidden units.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 700.0f, 1e-3f);
    Release();
    // The cell moved along with the finger: the release at y = 300 is 100 below the top, plus 150
    // scrolled, which is again 250 and cell 2. So it is the drag that cancels the click, not
    // leaving the cell.
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ScrollListTest, DraggingPastTheEndsStopsAtTheEnds) {
    Drag({300, 350}, {300, 150}, 4);  // pulling the top of the list down
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Each drag pulls the content up by 280. Three make 840, more than the 700 hidden, so the list
    // has to stop at its end.
    Drag({300, 110}, {300, 390}, 2);
    Drag({300, 110}, {300, 390}, 2);
    Drag({300, 110}, {300, 390}, 2);
    // Time for any glide left from the last drag to finish before the position is compared.
    Step(120);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    auto* content = At(list, "Viewport/Content");
    engine::Rect view, c;
    ASSERT_TRUE(UISystem::ScreenRect(*At(list, "Viewport"), view));
    ASSERT_TRUE(UISystem::ScreenRect(*content, c));
    EXPECT_NEAR(c.y, view.y, 1e-3f) << "the content's bottom rests on the viewport's bottom";
}

TEST_F(ScrollListTest, AFlingGlidesOnAfterReleaseAndSlowsDown) {
    Drag({300, 120}, {300, 220}, 5);  // fast: 20 units a frame
    float atRelease = scroll->verticalNormalizedPosition();
    // Upward speed of the content. Moving up shows lower cells, so the normalized position goes
    // down during the glide.
    ASSERT_GT(scroll->velocity().y, 0);
    Step(10);
    float later = scroll->verticalNormalizedPosition();
    EXPECT_LT(later, atRelease);
    Step(600);
    // Exactly 0, not merely small: the glide comes to a full stop, and the position afterwards
    // must not change.
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = scroll->verticalNormalizedPosition();
    Step(10);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), rest);
}

TEST_F(ScrollListTest, AHeldFingerDoesNotFlingTheList) {
    Press({300, 120});
    for (int i = 1; i <= 5; ++i) MoveTo({300, 120 + 20.0f * i});
    // The finger stays down without moving, so the speed gained from the five moves has to be gone
    // by the time of the release.
    Step(30);  // held still
    Release();
    float atRelease = scroll->verticalNormalizedPosition();
    Step(30);
    // 0.005 of the 700 hidden units allows a drift of 3.5 units.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), atRelease, 0.005f);
}

}  // namespace
