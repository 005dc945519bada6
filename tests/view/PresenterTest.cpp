/*
 * Runs the view presenters over real widgets, built from one JSON panel, and checks what showing,
 * hiding and changing them does. Each fixture test gets a new world and panel, finds parts by
 * path, and drives them through the presenter or by scripted mouse clicks. Widgets call their
 * presenters by the message names in the JSON, and the presenters raise notifications that small
 * receivers count or log. Many of the checks concern the canvas group a presenter controls, which
 * may be its own or an ancestor's.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScrollBarViewPresenter.h"
#include "view/ScrollViewPresenter.h"
#include "view/ToggleViewPresenter.h"

using namespace engine;
using namespace pellark;

namespace {

// One panel with a widget of every kind, each wired as a screen author writes it.
const char* kPanel = R"({"name":"Panel","components":[
    {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"CanvasGroup"}],
  "children":[
    {"name":"Bare","components":[{"type":"RectTransform","anchors":[0,0],"pivot":[0,0],"size":[100,100]},{"type":"Image"},
       {"type":"Button","onClick":[{"message":"OnButtonClicked"}]},{"type":"ButtonViewPresenter"}],
     "children":[{"name":"Icon","components":[{"type":"RectTransform"},{"type":"Image","sprite":"Icons/none"}]}]},
    {"name":"Grouped","components":[{"type":"RectTransform","anchors":[0,0],"pivot":[0,0],"size":[100,100],"anchoredPosition":[200,0]},
       {"type":"CanvasGroup"},{"type":"Image"},{"type":"Button","onClick":[{"message":"OnButtonClicked"}]},{"type":"ButtonViewPresenter"}]},
    {"name":"Box","components":[{"type":"RectTransform"},{"type":"CanvasGroup","blocksRaycasts":false}],
     "children":[{"name":"Caption","components":[{"type":"LabelViewPresenter"}],
        "children":[{"name":"Text","components":[{"type":"RectTransform","size":[200,40]},{"type":"Label","text":"Hello"}]}]},
       {"name":"Picture","components":[{"type":"RectTransform","size":[80,60]},{"type":"Image"},{"type":"ImageViewPresenter"}]}]},
    {"name":"Switch","components":[{"type":"RectTransform","anchors":[0,0],"pivot":[0,0],"size":[100,100],"anchoredPosition":[400,0]},
       {"type":"CanvasGroup"},{"type":"Image"},{"type":"Toggle","isOn":true,"onValueChanged":[{"message":"OnValueChanged"}]},
       {"type":"ToggleViewPresenter"}]},
    {"name":"List","components":[{"type":"RectTransform","anchors":[0,1],"pivot":[0,1],"size":[300,400]},{"type":"CanvasGroup"},
       {"type":"ScrollRect","viewport":"List/Viewport","content":"List/Viewport/Content"},{"type":"ScrollViewPresenter"}],
     "children":[{"name":"Viewport","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,-100]}],
       "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,500]}]}]}]},
    {"name":"Slider","components":[{"type":"RectTransform","anchors":[1,1],"pivot":[1,1],"size":[300,40]},{"type":"CanvasGroup"},{"type":"Image"},
       {"type":"Scrollbar","direction":"LeftToRight","handleRect":"Slider/Handle","onValueChanged":[{"message":"OnValueChanged"}]},
       {"type":"ScrollBarViewPresenter"}],
     "children":[{"name":"Handle","components":[{"type":"RectTransform","sizeDelta":[0,0]},{"type":"Image"}]}]}
  ]})";

class PresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tap positions in the tests rest on this size, with the origin at the bottom left:
        // the slider, 300 by 40 in the top right corner, covers x 340 to 640 and y 920 to 960.
        Screen::SetSize(640, 960);
        world.scenes().CreateScene("Test");
        // Input is shared by all tests, so earlier state is cleared before the scripted source
        // goes in.
        Input::Reset();
        Input::SetSource(&input);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        panel = GameObject::Instantiate(Prefab(Json::parse(kPanel)), &canvas->transform());
    }
    // Input was given the address of a fixture member, so it must let go before the fixture is
    // destroyed.
    void TearDown() override { Input::SetSource(nullptr); }

    // The path starts below the panel, as in "Box/Caption/Text". An unknown path gives null, so a
    // renamed part in the JSON shows up as a null pointer in the test.
    template <typename T>
    T* Get(const char* path) {
        Transform* t = panel->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    // Press and release each get a world step, so a click spans two frames as it would from a real
    // mouse.
    void Tap(Vec2 p) {
        input.MoveMouse(p);
        input.PressMouse(0);
        world.Step(1 / 60.0f);
        input.ReleaseMouse(0);
        world.Step(1 / 60.0f);
    }

    World world;
    ScriptedInput input;
    GameObject* panel = nullptr;
    struct Counter {
        int n = 0;
        void On(const void*, const EventArgs&) { ++n; }
    } raised;
};

TEST_F(PresenterTest, AButtonWithoutAGroupStillShowsAndHides) {
    auto* p = Get<ButtonViewPresenter>("Bare");
    auto* button = Get<Button>("Bare");
    auto* panelGroup = panel->GetComponent<CanvasGroup>();
    p->Clicked.Subscribe(&raised, &Counter::On);

    p->Show(false);
    EXPECT_FALSE(p->IsVisible());
    // With no group to make transparent, hiding works on the button itself, which is switched off
    // and made not interactable.
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(button->interactable);
    // No group of its own: the panel's group above it is not its to touch.
    EXPECT_EQ(panelGroup->alpha, 1);
    EXPECT_TRUE(panelGroup->blocksRaycasts);
    Tap({50, 50});
    EXPECT_EQ(raised.n, 0);

    p->Show(true);
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(button->interactable);
    Tap({50, 50});
    EXPECT_EQ(raised.n, 1);
}

TEST_F(PresenterTest, AHiddenButtonWithAGroupIsInvisibleAndLetsTapsThrough) {
    auto* p = Get<ButtonViewPresenter>("Grouped");
    auto* group = Get<CanvasGroup>("Grouped");
    p->Clicked.Subscribe(&raised, &Counter::On);
    p->Show(false);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // The point is the middle of "Grouped", which starts at x 200 and is 100 wide. Nothing else
    // there takes hits, so null shows that the hidden button lets them through.
    EXPECT_EQ(world.GetSystem<UISystem>().Raycast({250, 50}), nullptr);
    Tap({250, 50});
    EXPECT_EQ(raised.n, 0);
    p->Show(true);
    Tap({250, 50});
    EXPECT_EQ(raised.n, 1);
}

TEST_F(PresenterTest, ButtonImagesAreFoundInHierarchyOrderAndIndicesBeyondThemAreIgnored) {
    auto* p = Get<ButtonViewPresenter>("Bare");
    // Index 0 is the image on the button's own object, and the images of its children follow.
    EXPECT_EQ(p->GetImage(0), Get<Image>("Bare"));
    EXPECT_EQ(p->GetImage(1), Get<Image>("Bare/Icon"));
    EXPECT_EQ(p->GetImage(2), nullptr);
    EXPECT_EQ(p->GetImage(-1), nullptr);
    EXPECT_EQ(p->GetSprite(1).path, "Icons/none");
    EXPECT_FALSE(p->GetSprite(5));
    // A write past the last image has to be ignored without harm, and the next line shows that a
    // valid index still works.
    p->SetSprite(5, Sprite{"Icons/other", nullptr});
    p->SetSprite(0, Sprite{"Icons/other", nullptr});
    EXPECT_EQ(p->GetSprite(0).path, "Icons/other");
}

TEST_F(PresenterTest, ALabelIsHiddenThroughItsNearestAncestorsGroup) {
    // "Caption" has neither a label nor a group itself: the presenter takes its text from the
    // child "Text" and its group from the parent "Box".
    auto* label = Get<LabelViewPresenter>("Box/Caption");
    auto* boxGroup = Get<CanvasGroup>("Box");
    EXPECT_EQ(label->GetText(), "Hello");
    label->SetText("1,250");
    EXPECT_EQ(Get<Label>("Box/Caption/Text")->text, "1,250");
    EXPECT_GT(label->GetPreferredTextWidth(), 0);

    label->Show(false);
    EXPECT_EQ(boxGroup->alpha, 0);
    // Everything under that ancestor goes with it.
    auto* picture = Get<ImageViewPresenter>("Box/Picture");
    // The picture shares the faded group and yet reports itself visible, because IsVisible is the
    // state of one presenter and not of what reaches the screen.
    EXPECT_TRUE(picture->IsVisible());
    DrawList2D drawn;
    world.GetSystem<UISystem>().DrawTo(drawn);
    // Without this check an empty draw list would let the loop below pass without testing
    // anything.
    EXPECT_FALSE(drawn.commands().empty());
    for (const auto& cmd : drawn.commands()) EXPECT_NE(cmd.text, "1,250");
}

// panelFlag is the blocksRaycasts value the group has when the panel is built. "Box" sets it to
// false in the JSON, and the other groups used here leave it at its default, true.
struct RestoreCase {
    const char* path;
    bool panelFlag;
};
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.path << (c.panelFlag ? " blocking" : " passing"); }

// PresenterTest already brings the test base class, so only the parameter interface is added to
// it.
class BlocksRestoreTest : public PresenterTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BlocksRestoreTest, ShowingAgainRestoresThePanelsBlocksHitsFlag) {
    const RestoreCase& c = GetParam();
    // Looking for the base type lets one test body serve buttons, labels, images, toggles and both
    // scroll widgets.
    auto* p = panel->transform().Find(c.path)->gameObject().GetComponent<ViewPresenter>();
    ASSERT_NE(p, nullptr);
    // The search begins at the object itself, so "Switch" yields its own group and "Box/Caption"
    // that of "Box".
    CanvasGroup* group = panel->transform().Find(c.path)->gameObject().GetComponentInParent<CanvasGroup>();
    p->Show(false);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(group->alpha, 0);
    p->Show(true);
    EXPECT_EQ(group->blocksRaycasts, c.panelFlag);
    EXPECT_EQ(group->alpha, 1);
    // A change of the flag after creation is not what gets restored.
    group->blocksRaycasts = !c.panelFlag;
    // For "Grouped" the flag was true at creation and is false now. Hiding and showing brings back
    // true, which a presenter that saved the flag on hiding would not do.
    p->Show(false);
    p->Show(true);
    EXPECT_EQ(group->blocksRaycasts, c.panelFlag);
}

INSTANTIATE_TEST_SUITE_P(Widgets, BlocksRestoreTest,
                         ::testing::Values(RestoreCase{"Grouped", true}, RestoreCase{"Box/Caption", false},
                                           RestoreCase{"Box/Picture", false}, RestoreCase{"Switch", true},
                                           RestoreCase{"List", true}, RestoreCase{"Slider", true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PresenterTest, AnImagesAlphaLeavesVisibilityAndHitsAlone) {
    auto* picture = Get<ImageViewPresenter>("Box/Picture");
    auto* group = Get<CanvasGroup>("Box");
    picture->SetAlpha(0.5f);
    // The alpha goes to the group of "Box", so the caption beside the picture is dimmed with it.
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(picture->IsVisible());
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(picture->GetWidth(), 80);
    picture->SetLocalPosition({10, 20, 0});
    EXPECT_EQ(picture->GetLocalPosition(), (Vec3{10, 20, 0}));
}

TEST_F(PresenterTest, AToggleSetToItsOwnStateRaisesNothingAndARealChangeRaisesOnce) {
    auto* p = Get<ToggleViewPresenter>("Switch");
    p->ValueChanged.Subscribe(&raised, &Counter::On);
    EXPECT_TRUE(p->IsOn());
    // The JSON starts the toggle on, so this call changes nothing and must stay silent.
    p->SetIsOn(true);
    EXPECT_EQ(raised.n, 0);
    p->SetIsOn(false);
    EXPECT_EQ(raised.n, 1);
    EXPECT_FALSE(p->IsOn());
    // The middle of "Switch", which starts at x 400. A tap raises the same notification as
    // SetIsOn, bringing the count to 2.
    Tap({450, 50});
    EXPECT_EQ(raised.n, 2);
    EXPECT_TRUE(p->IsOn());

    p->Show(false);
    EXPECT_FALSE(Get<Toggle>("Switch")->enabled());
    Tap({450, 50});
    // The tap on the hidden toggle leaves the count where it was.
    EXPECT_EQ(raised.n, 2);
}

TEST_F(PresenterTest, AToggleWithoutItsWidgetAnswersOff) {
    GameObject* o = GameObject::Create("Lonely");
    auto* p = o->AddComponent<ToggleViewPresenter>();
    EXPECT_FALSE(p->IsOn());
    // With no Toggle to hold it, the value is dropped and not remembered by the presenter. Neither
    // this call nor Show may fail.
    p->SetIsOn(true);
    p->Show(false);
    EXPECT_FALSE(p->IsOn());
}

struct FloatLog {
    std::vector<float> values;
    void On(const void* sender, const FloatEventArgs& e) {
        values.push_back(e.Value);
        // Runs inside the notification, so each raise is checked for a sender as well as logged.
        EXPECT_NE(sender, nullptr);
    }
};

TEST_F(PresenterTest, TheScrollBarReportsItsNewValueOnlyWhenItChanges) {
    auto* p = Get<ScrollBarViewPresenter>("Slider");
    FloatLog log;
    p->ValueChanged.Subscribe(&log, &FloatLog::On);
    p->SetValue(0.3f);
    p->SetValue(0.3f);
    p->SetValue(0.1234567f);
    // Three calls leave two entries, as the repeated 0.3 is not reported. The comparison is exact,
    // so 0.1234567 must arrive without rounding.
    EXPECT_EQ(log.values, (std::vector<float>{0.3f, 0.1234567f}));

    // Dragging the bar reports through the same binding.
    Tap({640 - 150, 960 - 20});
    ASSERT_EQ(log.values.size(), 3u);
    // The tap lands at x 490, halfway between 340 and 640, which gives 0.5. The press and release
    // together made just one more entry.
    EXPECT_NEAR(log.values.back(), 0.5f, 1e-4f);
    EXPECT_EQ(p->GetValue(), log.values.back());
}

TEST_F(PresenterTest, TheScrollViewFindsItsViewportAndContentByName) {
    auto* p = Get<ScrollViewPresenter>("List");
    EXPECT_EQ(p->GetContentTransform(), panel->transform().Find("List/Viewport/Content"));
    // The viewport stretches over the list's height of 400 with a sizeDelta of -100, leaving 300.
    EXPECT_EQ(p->GetViewportHeight(), 300);
    EXPECT_EQ(p->GetContentHeight(), 500);
    // At 900 the content stays taller than the viewport's 300, so there is a range to scroll
    // through for the positions set next.
    p->SetContentHeight(900);
    EXPECT_EQ(p->GetContentHeight(), 900);
    p->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Get<ScrollRect>("List")->verticalNormalizedPosition(), 0);
    p->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Get<ScrollRect>("List")->verticalNormalizedPosition(), 0.5f);
}

// The receivers of one notification: the first takes the second off the list while it runs.
struct Receivers {
    // Must point at the notification before the first raise, as First uses it without a check.
    Notification<>* n = nullptr;
    std::vector<std::string> calls;
    void First(const void*, const EventArgs&) {
        calls.push_back("first");
        n->Unsubscribe(this, &Receivers::Second);
    }
    void Second(const void*, const EventArgs&) { calls.push_back("second"); }
};

TEST_F(PresenterTest, UnsubscribingALaterSubscriberDuringARaiseTakesEffectNextTime) {
    auto* p = Get<ButtonViewPresenter>("Bare");
    Receivers r;
    r.n = &p->Clicked;
    p->Clicked.Subscribe(&r, &Receivers::First);
    p->Clicked.Subscribe(&r, &Receivers::Second);
    p->OnButtonClicked();
    // Second still runs although First has just removed it, so a raise goes by the subscribers it
    // had when it began.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "second"}));
    p->OnButtonClicked();
    // Now only First is called. It unsubscribes Second again, so removing a receiver that is no
    // longer listed must do no harm.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
