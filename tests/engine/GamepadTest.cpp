/*
 * Attaches a virtual SDL controller and checks what SdlInputSource makes of its buttons, axes and
 * removal. The test sets the state on the SDL side, then pumps: SDL turns the state into events,
 * the source takes them in, and a poll yields one frame of input. The source lives as long as the
 * fixture, so held buttons carry over from one pump to the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/window/SdlInputSource.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputState;
using engine::KeyCode;
using engine::SdlInputSource;

// A controller made by SDL itself, driven the way a real pad's driver would be.
class VirtualPad : public ::testing::Test {
protected:
    // The joystick has to be open before its virtual state can be set. The closing pump lets the
    // source take in the events of the new controller before the test begins.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Pump();
    }
    // The checks cover a test that has already removed the pad and a set-up that stopped halfway.
    // The joystick is closed before its device is detached.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Hands every pending SDL event to the source and reads one frame.
    InputState Pump() {
        // Virtual buttons and axes become events only with an update, so this must come before the
        // queue is read.
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) source.HandleEvent(e);
        // A fresh state for each frame, so whatever is set in it comes from this poll.
        InputState s;
        source.Poll(s);
        return s;
    }

    SdlInputSource source;
    SDL_Joystick* joystick = nullptr;
    int index = -1;
};

TEST_F(VirtualPad, ButtonsAndAxesReachTheInputAndBIsTheBackKey) {
    InputState s = Pump();
    ASSERT_TRUE(s.gamepad.connected);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's vertical axis grows downwards, so the negative end means pushed up; the source turns
    // the sign round.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    s = Pump();
    EXPECT_TRUE(s.gamepad.down[static_cast<size_t>(GamepadButton::A)]);
    EXPECT_TRUE(s.gamepad.held[static_cast<size_t>(GamepadButton::A)]);
    EXPECT_FLOAT_EQ(s.gamepad.axes[static_cast<size_t>(GamepadAxis::LeftY)], 1.0f) << "pushed up counts as +1";
    EXPECT_FLOAT_EQ(s.gamepad.axes[static_cast<size_t>(GamepadAxis::RightTrigger)], 1.0f);

    // A is let go and B pressed within the same frame, and both changes must show up in it.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    s = Pump();
    EXPECT_TRUE(s.gamepad.up[static_cast<size_t>(GamepadButton::A)]);
    EXPECT_TRUE(s.keyDown[static_cast<size_t>(KeyCode::Escape)]) << "B is the back key";

    // B is still down when the pad goes. Resetting the pointer and the index keeps TearDown from
    // closing and detaching a second time.
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(index);
    index = -1;
    s = Pump();
    EXPECT_FALSE(s.gamepad.connected);
    // The Escape key is checked one frame after the removal. No release of B was ever sent, so the
    // source itself must have let go of it.
    s = Pump();
    EXPECT_FALSE(s.keyHeld[static_cast<size_t>(KeyCode::Escape)]) << "a pad pulled out lets go of what it held";
}

}  // namespace
