/*
 * Builds small UI trees from JSON, drives them with simulated presses and frames, and checks what
 * the widgets show and report. Build returns the root object, At finds a child by path, and Tap,
 * Press, MoveTo and Release play the pointer. Changes are watched along two routes: subscriptions
 * made in code, and named messages bound in the data, which MessageLog collects. Some effects are
 * read directly after a call and others after a Step, and that difference is part of what the
 * tests pin down.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticleEffect.h"
#include "engine/core/Time.h"

using namespace engine;
using uitest::Box;
using uitest::UiFixture;

namespace {

// Records the messages a widget's data bindings send to its object.
struct MessageLog : Component {
    // In order of arrival, each entry as name, colon, argument: a scroll bar set to one half gives
    // "OnValueChanged:0.5", and a message without an argument ends in the colon.
    std::vector<std::string> got;
    void Awake() override {
        // The lambda copies the pointer m, not the text. That holds because the names are string
        // literals, which live as long as the program. A message with another name is not
        // recorded.
        for (const char* m : {"OnClick", "OnValueChanged", "Other"})
            RegisterMessage(m, [this, m](const std::string& arg) { got.push_back(std::string(m) + ":" + arg); });
    }
};
// A test type of this executable's own, registered as it starts.
[[maybe_unused]] const bool kMessageLogRegistered = ENGINE_COMPONENT_TYPE(MessageLog);

// The first binding gives no target and reaches the button's own object, while the second has a
// target entry and reaches the panel. Both objects carry a log that knows both names, so the exact
// lists also show that neither message is delivered twice.
TEST_F(UiFixture, PanelDataBindsAButtonsClickToNamedMessages) {
    GameObject* root = Build(R"({"name":"Panel","components":[)" + std::string(uitest::kStretch) + R"(,{"type":"MessageLog"}],
        "children":[{"name":"Go","components":[)" + Box(0, 0, 100, 100) + R"(,{"type":"Image"},{"type":"MessageLog"},
            {"type":"Button","onClick":[{"message":"OnClick"},{"target":"","message":"Other"}]}]}]})");
    Tap({50, 50});
    EXPECT_EQ(At(root, "Go")->GetComponent<MessageLog>()->got, (std::vector<std::string>{"OnClick:"}));
    EXPECT_EQ(root->GetComponent<MessageLog>()->got, (std::vector<std::string>{"Other:"}));
}

TEST_F(UiFixture, ButtonsShowPressedAndDisabledTints) {
    GameObject* b = Build(R"({"name":"B","components":[)" + Box(0, 0, 100, 100) +
                          R"(,{"type":"Image"},{"type":"Button","pressedColor":[0.5,0.5,0.5,1],"disabledColor":[1,1,1,0.25]}]})");
    auto* image = b->GetComponent<Image>();
    Step();
    EXPECT_EQ(image->tint, Color::White());
    // The tint is read right after the press and the release with no Step between. A change to
    // interactable is a plain field write, so it shows only once a frame has run.
    Press({50, 50});
    EXPECT_EQ(image->tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    Release();
    EXPECT_EQ(image->tint, Color::White());
    b->GetComponent<Button>()->interactable = false;
    Step();
    EXPECT_EQ(image->tint, (Color{1, 1, 1, 0.25f}));
}

// A pressed sprite replaces the face only while the press lasts, and a button that stops taking
// presses in the middle of one shows its own face again.
TEST_F(UiFixture, ButtonsShowTheirPressedSpriteWhilePressed) {
    GameObject* b = Build(R"({"name":"B","components":[)" + Box(0, 0, 100, 100) +
                          R"(,{"type":"Image","sprite":"UI/Test/face"},{"type":"Button","pressedSprite":"UI/Test/face_down"}]})");
    auto* image = b->GetComponent<Image>();
    Step();
    EXPECT_EQ(image->sprite().path, "UI/Test/face");
    Press({50, 50});
    EXPECT_EQ(image->sprite().path, "UI/Test/face_down");
    Release();
    EXPECT_EQ(image->sprite().path, "UI/Test/face");

    Press({50, 50});
    // The pointer is still down here and is not released, so the face has to come back through the
    // frame update and not through the release.
    b->GetComponent<Button>()->interactable = false;
    Step();
    EXPECT_EQ(image->sprite().path, "UI/Test/face");
}

// A toggle that starts off, with a child picture as its graphic. Its changes are recorded twice,
// in `seen` through the subscription and in the MessageLog through the data binding, so a test can
// check that both routes agree.
class ToggleTest : public UiFixture {
protected:
    void SetUp() override {
        // Has to come first: Build relies on what the base fixture sets up.
        UiFixture::SetUp();
        root = Build(R"({"name":"T","components":[)" + Box(0, 0, 100, 100) +
                     R"(,{"type":"Image"},{"type":"MessageLog"},{"type":"Toggle","isOn":false,"graphic":"Check","onValueChanged":[{"message":"OnValueChanged"}]}],
            "children":[{"name":"Check","components":[)" + std::string(uitest::kStretch) + R"(,{"type":"Image"}]}]})");
        toggle = root->GetComponent<Toggle>();
        check = At(root, "Check")->GetComponent<Image>();
        toggle->onValueChanged.Subscribe(this, &ToggleTest::OnChanged);
    }
    // The first argument is not used, since the fixture subscribes to one toggle only.
    void OnChanged(const void*, const bool& on) { seen.push_back(on); }
    GameObject* root = nullptr;
    Toggle* toggle = nullptr;
    Image* check = nullptr;
    std::vector<bool> seen;
};

TEST_F(ToggleTest, ATapFlipsItAndShowsTheGraphicOnlyWhileOn) {
    // Already hidden before any frame has run: the starting state is applied to the graphic while
    // the tree is built.
    EXPECT_FALSE(check->enabled());
    Tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // A bool travels as text in a message, 1 for on and 0 for off.
    EXPECT_EQ(root->GetComponent<MessageLog>()->got, (std::vector<std::string>{"OnValueChanged:1", "OnValueChanged:0"}));
}

// A switch with two pictures (a speaker and a struck-through speaker) shows exactly one of them.
TEST_F(UiFixture, ATogglesOffGraphicShowsOnlyWhileItIsOff) {
    GameObject* t = Build(R"({"name":"T","components":[)" + Box(0, 0, 100, 100) +
                          R"(,{"type":"Image"},{"type":"Toggle","isOn":true,"graphic":"On","offGraphic":"Off"}],
            "children":[{"name":"On","components":[)" + std::string(uitest::kStretch) + R"(,{"type":"Image"}]},
                        {"name":"Off","components":[)" + std::string(uitest::kStretch) + R"(,{"type":"Image"}]}]})");
    auto* on = At(t, "On")->GetComponent<Image>();
    auto* off = At(t, "Off")->GetComponent<Image>();
    Step();
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled());
    Tap({50, 50});
    EXPECT_FALSE(t->GetComponent<Toggle>()->isOn());
    EXPECT_FALSE(on->enabled());
    EXPECT_TRUE(off->enabled());
    // Setting the state from code swaps the two pictures at once, with no Step, just as a tap
    // does.
    t->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled());
}

TEST_F(ToggleTest, SettingTheStateItAlreadyHasSaysNothing) {
    // The toggle starts off, so this is no change. Of the three calls only the second one changes
    // the state, which leaves one report on each route.
    toggle->SetIsOn(false);
    EXPECT_TRUE(seen.empty());
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_EQ(root->GetComponent<MessageLog>()->got.size(), 1u);
}

TEST_F(ToggleTest, ADisabledToggleIgnoresTaps) {
    // There are two separate ways to block a tap. The component is enabled again before the second
    // one is tried, so that each tap meets just one of them.
    toggle->SetEnabled(false);
    Tap({50, 50});
    toggle->SetEnabled(true);
    toggle->interactable = false;
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(seen.empty());
}

// A horizontal slider 400 units long whose handle covers a tenth of it.
class ScrollbarTest : public UiFixture {
protected:
    // The track runs from x = 100 to 500 and the handle is 400 * 0.1 = 40 wide. Its centre can
    // therefore travel from 120 to 480, a distance of 360, and the numbers in the tests follow
    // from that.
    void SetUp() override {
        UiFixture::SetUp();
        root = Build(R"({"name":"Bar","components":[)" + Box(100, 100, 400, 40) +
                     R"(,{"type":"Image"},{"type":"MessageLog"},{"type":"Scrollbar","direction":"LeftToRight","size":0.1,"value":0,"handleRect":"Handle",
              "onValueChanged":[{"message":"OnValueChanged"}]}],
            "children":[{"name":"Handle","components":[{"type":"RectTransform","sizeDelta":[0,0]},{"type":"Image"}]}]})");
        bar = root->GetComponent<Scrollbar>();
        bar->onValueChanged.Subscribe(this, &ScrollbarTest::OnChanged);
    }
    void OnChanged(const void*, const float& v) { seen.push_back(v); }
    // Read afresh on each call, so it reflects where the handle is now.
    float HandleCentreX() { return Centre(At(root, "Handle")).x; }
    GameObject* root = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<float> seen;
};

TEST_F(ScrollbarTest, TheHandleTravelsTheTrackWithTheValue) {
    EXPECT_FLOAT_EQ(HandleCentreX(), 120);
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(HandleCentreX(), 480);
    bar->SetValue(0.5f);
    // 120 + 0.5 * 360 = 300.
    EXPECT_FLOAT_EQ(HandleCentreX(), 300);
    // The report carries the clamped value, so the third entry below is 1 and not 7.
    bar->SetValue(7);  // clamped
    EXPECT_EQ(bar->value(), 1);
    bar->SetValue(1);  // no change, no report
    EXPECT_EQ(seen, (std::vector<float>{1, 0.5f, 1}));
    EXPECT_EQ(root->GetComponent<MessageLog>()->got,
              (std::vector<std::string>{"OnValueChanged:1", "OnValueChanged:0.5", "OnValueChanged:1"}));
}

TEST_F(ScrollbarTest, PressingTheTrackMovesTheHandleThereAndDraggingCarriesIt) {
    // A press on the bare track centres the handle under the pointer: (300 - 120) / 360 = 0.5.
    Press({300, 120});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    MoveTo({390, 120});
    MoveTo({390 + 36, 120});
    // The pointer has moved 126 units from the press at 300, which adds 0.35 and gives 0.85.
    EXPECT_NEAR(bar->value(), 0.5f + 126.0f / 360.0f, 1e-4f);
    MoveTo({900, 120});
    EXPECT_EQ(bar->value(), 1);
    Release();

    // Grabbing the handle off-centre keeps the grab point under the finger.
    bar->SetValue(0);
    // The handle covers 100 to 140, so 125 is on it but 5 units right of its centre. The press
    // itself must not move it; dragging by 180 then adds 180 / 360 = 0.5.
    Press({125, 120});
    EXPECT_EQ(bar->value(), 0);
    MoveTo({125 + 180, 120});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    Release();
}

TEST_F(UiFixture, AScrollBarLinkedToAListFollowsItAndScrollsIt) {
    GameObject* root = Build(R"({"name":"Root","components":[)" + std::string(uitest::kStretch) + R"(],"children":[
        {"name":"List","components":[)" + Box(0, 0, 300, 200) + R"(,{"type":"Image"},{"type":"ScrollRect","viewport":"List","content":"List/Content","verticalScrollbar":"Bar"}],
          "children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,1000]}]}]},
        {"name":"Bar","components":[)" + Box(300, 0, 20, 200) + R"(,{"type":"Scrollbar","handleRect":"Bar/Handle","value":0}],
          "children":[{"name":"Handle","components":[{"type":"RectTransform","sizeDelta":[0,0]},{"type":"Image"}]}]}]})");
    auto* list = At(root, "List")->GetComponent<ScrollRect>();
    auto* bar = At(root, "Bar")->GetComponent<Scrollbar>();
    Step();
    // The data gives the bar a value of 0, but the list rests at its top, which is 1, and the
    // list's position wins.
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // The handle's share is the visible part of the content: 200 / 1000.
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    // From bar to list the change is immediate, while from list to bar it is picked up in the next
    // frame, hence the Step below.
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.25f);
    list->SetVerticalNormalizedPosition(0.75f);
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

// One position to set and what should come of it: the value read back, and the distance from the
// content's top edge up to the viewport's. The distance is negative when the content has been
// scrolled up past the edge.
struct ScrollCase {
    float contentHeight, set, expect, viewTopMinusContentTop;
};
// GoogleTest finds this by argument lookup and uses it to describe a failing case, so it has to
// stay in the same namespace as ScrollCase.
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << "content " << c.contentHeight << ", set " << c.set; }

class ScrollPositionTest : public UiFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollPositionTest, NormalisedPositionsPlaceTheContent) {
    const ScrollCase& c = GetParam();
    // The list reaches from y = 100 to 300, so 300 is the viewport's top edge in the check below.
    // The base is not at zero, which would expose a mix-up of local and world coordinates.
    GameObject* list = Build(R"({"name":"List","components":[)" + Box(0, 100, 300, 200) +
                             R"(,{"type":"ScrollRect","content":"Content"}],"children":[{"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,)" +
                             std::to_string(c.contentHeight) + "]}]}]}");
    auto* scroll = list->GetComponent<ScrollRect>();
    scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expect, 1e-4f);
    auto r = At(list, "Content")->GetComponent<RectTransform>()->worldRect();
    // With y pointing up, the content's top is y + height. For content 1000 set to 0.25, the
    // hidden part is 800 and 0.75 * 800 = 600 of it lies above the edge, so the top is at 900 and
    // the difference is -600.
    EXPECT_NEAR(300 - (r.y + r.height), c.viewTopMinusContentTop, 1e-3f);
}

// Covers both ends, a point between, values outside 0 to 1, and content that does not overflow.
// Content exactly as tall as the viewport has nothing to scroll either, so it reads back 1
// whatever is set.
INSTANTIATE_TEST_SUITE_P(Positions, ScrollPositionTest,
                         ::testing::Values(ScrollCase{1000, 1, 1, 0},        // top: content top on the viewport top
                                           ScrollCase{1000, 0, 0, -800},     // bottom: 800 scrolled up
                                           ScrollCase{1000, 0.25f, 0.25f, -600},
                                           ScrollCase{1000, 1.5f, 1, 0},     // clamped
                                           ScrollCase{1000, -1, 0, -800},
                                           ScrollCase{150, 0, 1, 0},         // shorter than the viewport: rests at the top
                                           ScrollCase{200, 0.5f, 1, 0}));

TEST_F(UiFixture, LabelsMeasureTheirTextWithTheGameFont) {
    GameObject* o = Build(R"({"name":"L","components":[)" + Box(0, 0, 100, 40) + R"(,{"type":"Label","text":"iii","fontSize":30}]})");
    auto* label = o->GetComponent<Label>();
    float narrow = label->preferredWidth();
    // The width is asked for again without a Step after each change of a field, so it must come
    // from the current values and not from an earlier measurement.
    label->text = "WWW";
    float wide = label->preferredWidth();
    EXPECT_GT(narrow, 0);
    // Fails for a font whose letters are all equally wide, so it shows that real glyph widths are
    // used.
    EXPECT_GT(wide, 2.5f * narrow);
    label->fontSize = 60;
    // Twice the size should give twice the width. The margin, 2.5 percent of the expected width,
    // leaves room for rounding of glyph widths.
    EXPECT_NEAR(label->preferredWidth(), 2 * wide, 0.05f * wide);
    label->bold = true;
    EXPECT_GT(label->preferredWidth(), 2 * wide);
    label->text = "";
    EXPECT_EQ(label->preferredWidth(), 0);
}

TEST_F(UiFixture, ParticlesBurstFadeAndStartOverWhenReenabled) {
    GameObject* o = Build(R"({"name":"P","components":[)" + Box(100, 100, 10, 10) +
                          R"(,{"type":"UIParticleEffect","burst":12,"rate":0,"lifetime":0.5,"speed":100,"spread":0}]})");
    auto* fx = o->GetComponent<UIParticleEffect>();
    Step();
    EXPECT_EQ(fx->particleCount(), 12);
    // Straight up at 100 units a second: after 0.25 s they have risen about 25 units.
    Step(15);
    ASSERT_EQ(fx->particleCount(), 12);
    // A frame is 1/60 s, so 31 frames after the first one the particles are about 0.52 s old, just
    // past their lifetime of 0.5 s. With a rate of 0 nothing replaces them.
    Step(16);
    EXPECT_EQ(fx->particleCount(), 0);

    fx->SetEnabled(false);
    Step(3);
    // Enabling the effect again has to fire the burst anew; without that the count would stay at
    // 0.
    fx->SetEnabled(true);
    Step();
    EXPECT_EQ(fx->particleCount(), 12);
}

TEST_F(UiFixture, ContinuousParticlesKeepComingAtTheirRateEvenWithTimeStopped) {
    GameObject* o = Build(R"({"name":"P","components":[)" + Box(100, 100, 10, 10) +
                          R"(,{"type":"UIParticleEffect","burst":0,"rate":30,"lifetime":10,"maxParticles":1000}]})");
    // The scale is static and would stop time for later tests too, so it is put back before the
    // check. Sixty frames are one real second, which at a rate of 30 gives 30 particles. The long
    // lifetime and the high maximum keep ageing and the cap out of the count.
    Time::SetTimeScale(0);
    Step(60);
    Time::SetTimeScale(1);
    EXPECT_NEAR(o->GetComponent<UIParticleEffect>()->particleCount(), 30, 1);
}

}  // namespace
