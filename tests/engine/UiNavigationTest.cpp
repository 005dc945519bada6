/*
 * Walks a small menu with keys, gamepad and pointer and checks which control has the focus, what
 * gets pressed and how the focus is drawn. Input is scripted through the fixture and takes effect
 * when the world steps; the tests then ask the UISystem's navigation for its focused control, or
 * look at the click handler's record or the toggle's state.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UINavigation.h"

using namespace engine;
using uitest::Box;
using uitest::UiFixture;

namespace {

// A menu of three buttons, Play on top and Prizes and Rate side by side below it, and a toggle.
class MenuNavigation : public UiFixture {
protected:
    void SetUp() override {
        // The base comes first because it creates the canvas that Build hangs the menu on.
        UiFixture::SetUp();
        UINavigation::SetEnabled(true);
        menu = Build(std::string(R"({"name":"Menu","components":[)") + uitest::kStretch +
                     R"(,{"type":"CanvasGroup"}],"children":[)" + Button("Play", 220, 700) + "," +
                     Button("Prizes", 100, 500) + "," + Button("Rate", 380, 500) + "," +
                     R"({"name":"Sound","components":[)" + Box(260, 200, 120, 80) +
                     R"(,{"type":"Image"},{"type":"Toggle","isOn":true}]}]})");
        for (const char* name : {"Play", "Prizes", "Rate"})
            At(menu, name)->GetComponent<engine::Button>()->onClick.Subscribe(this, &MenuNavigation::OnClick);
    }
    void TearDown() override {
        // The switch is static and outlives the fixture, so a test that turned it off must not
        // affect the next one.
        UINavigation::SetEnabled(true);
        UiFixture::TearDown();
    }
    // Inside this class the name hides engine::Button, which is why the component type is written
    // in full where it is needed.
    static std::string Button(const char* name, float x, float y) {
        return std::string(R"({"name":")") + name + R"(","components":[)" + Box(x, y, 200, 100) +
               R"(,{"type":"Image"},{"type":"Button"}]})";
    }
    void OnClick(const void* sender, const EventArgs&) {
        // The sender comes untyped, so the cast relies on the event passing a Component pointer.
        clicked = static_cast<const Component*>(sender)->gameObject().name();
    }
    std::string Focused() {
        Selectable* s = ui().navigation().focused();
        return s ? s->gameObject().name() : "";
    }
    void Key(KeyCode k) {
        input.TapKey(k);
        Step(2);
    }

    GameObject* menu = nullptr;
    std::string clicked;
};

TEST_F(MenuNavigation, TheFirstMoveFocusesTheTopControlAndArrowsWalkToTheNearestThatWay) {
    Step();
    EXPECT_EQ(Focused(), "") << "no focus is shown before the player walks the menu";
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Play");
    const struct {
        KeyCode key;
        const char* expected;
    } walk[] = {{KeyCode::DownArrow, "Prizes"}, {KeyCode::RightArrow, "Rate"}, {KeyCode::RightArrow, "Rate"},
                {KeyCode::DownArrow, "Sound"},  {KeyCode::UpArrow, "Play"},     {KeyCode::LeftArrow, "Prizes"},
                {KeyCode::UpArrow, "Play"}};
    for (const auto& step : walk) {
        Key(step.key);
        EXPECT_EQ(Focused(), step.expected);
    }
}

TEST_F(MenuNavigation, EnterAndThePadsAPressTheFocusedControlAsATapWould) {
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    Key(KeyCode::Return);
    EXPECT_EQ(clicked, "Prizes");
    input.ConnectGamepad(true);
    input.PressGamepad(GamepadButton::DPadRight);
    Step();
    input.ReleaseGamepad(GamepadButton::DPadRight);
    input.PressGamepad(GamepadButton::A);
    Step();
    input.ReleaseGamepad(GamepadButton::A);
    Step();
    EXPECT_EQ(clicked, "Rate");
    // The stick moves once per push, not once per frame.
    input.SetGamepadAxis(GamepadAxis::LeftY, -1);
    Step(5);
    EXPECT_EQ(Focused(), "Sound");
    input.SetGamepadAxis(GamepadAxis::LeftY, 0);
    Step();
    // The toggle has to flip in the frame of the press, before any release.
    input.PressGamepad(GamepadButton::A);
    Step();
    EXPECT_FALSE(At(menu, "Sound")->GetComponent<Toggle>()->isOn());
}

TEST_F(MenuNavigation, ADialogOnTopKeepsTheFocusToItsOwnButtons) {
    GameObject* dialog = Build(std::string(R"({"name":"Dialog","components":[)") + uitest::kStretch +
                               R"(,{"type":"Image","color":[0,0,0,0.5]},{"type":"CanvasGroup"}],"children":[)" +
                               Button("Ok", 220, 400) + "]}");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Ok");
    // Play, Prizes and Rate all lie higher than Ok, so only the dialog's cover keeps the focus
    // from moving to them.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Ok") << "the menu under the dialog cannot be reached";
    GameObject::Destroy(dialog);
    Step();
    // With the dialog gone the focus starts afresh, so the first arrow picks the top control
    // again.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(MenuNavigation, ThePointerOrARunningTableTakesTheFocusAway) {
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "Play");
    // The point (10, 10) lies outside all four controls, so the tap clears the focus without
    // pressing anything.
    Tap({10, 10});
    EXPECT_EQ(Focused(), "");
    UINavigation::SetEnabled(false);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "") << "the arrows tilt the table while a game runs";
}

TEST_F(MenuNavigation, TheFocusIsDrawnAsARingAroundTheControl) {
    Key(KeyCode::DownArrow);
    DrawList2D list;
    ui().DrawTo(list);
    // Stops here on a short list, since size() - 4 below is unsigned and would wrap round.
    ASSERT_GE(list.commands().size(), 4u);
    // The last four commands are the ring's edges, around Play (x 220 to 420).
    float left = 1e9f, right = -1e9f;
    // Takes the outermost extent of the four edges, so their order does not matter; the ring must
    // reach past Play on both sides.
    for (size_t i = list.commands().size() - 4; i < list.commands().size(); ++i) {
        left = std::min(left, list.commands()[i].rect.x);
        right = std::max(right, list.commands()[i].rect.x + list.commands()[i].rect.width);
    }
    EXPECT_LT(left, 220);
    EXPECT_GT(right, 420);
}

}  // namespace
