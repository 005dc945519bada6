/*
 * Feeds hand-made SDL events to an SdlInputSource and checks the per-frame InputState that comes
 * out. Small builders fill in the events, the fixture's Frame() polls once to stand for one frame,
 * and the source keeps buttons, keys and fingers between polls. The order of HandleEvent and Frame
 * calls therefore carries the meaning: events sent before a poll belong to that frame, and a later
 * poll without events shows what persists.
 */
#include <gtest/gtest.h>

#include "engine/window/SdlInputSource.h"

namespace {

using engine::InputState;
using engine::KeyCode;
using engine::SdlInputSource;
using engine::TouchPhase;
using engine::Vec2;

// x and y are window coordinates with y growing downwards, as SDL sends them. `which` is the
// mouse's id: 0 stands for a real mouse, SDL_TOUCH_MOUSEID for the one SDL moves along with a
// finger.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Leaves out the button mask and the relative motion, so a swipe has to be recognised from the
// earlier press and its distance from the last known position.
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event Key(bool down, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// x and y are fractions of the window from its top left, not pixels, as in SDL's own finger
// events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputSourceTest : public ::testing::Test {
protected:
    // Window and drawable have the same size here, so positions are only flipped: window y 900
    // becomes 960 - 900 = 60.
    void SetUp() override { input.SetSurface(640, 960, 640, 960); }
    // Starts from a blank state each time, so whatever a test reads was written by this one poll.
    InputState Frame() {
        InputState s;
        input.Poll(s);
        return s;
    }
    static bool Held(const InputState& s, KeyCode k) { return s.keyHeld[static_cast<size_t>(k)]; }
    static bool Down(const InputState& s, KeyCode k) { return s.keyDown[static_cast<size_t>(k)]; }
    static bool Up(const InputState& s, KeyCode k) { return s.keyUp[static_cast<size_t>(k)]; }
    SdlInputSource input;
};

// Follows one touch through Began, Stationary, Moved and Ended. The move from window y 900 to 700
// goes up the screen, from 60 to 260, hence a delta of +200. The Ended touch is still listed for
// one frame at its release position and is gone in the next.
TEST_F(SdlInputSourceTest, TheLeftButtonIsFingerZeroThroughASwipe) {
    input.HandleEvent(MouseButton(true, 100, 900));
    InputState s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, 0);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches[0].position, Vec2(100, 60));  // origin at the bottom left
    EXPECT_TRUE(s.mouseDown[0]);
    EXPECT_TRUE(s.mouseHeld[0]);

    s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(s.mouseDown[0]);
    EXPECT_TRUE(s.mouseHeld[0]);

    input.HandleEvent(MouseMove(110, 700));
    s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches[0].deltaPosition, Vec2(10, 200));
    EXPECT_EQ(s.mousePosition, Vec2(110, 260));

    input.HandleEvent(MouseButton(false, 120, 500));
    s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches[0].position, Vec2(120, 460));
    EXPECT_TRUE(s.mouseUp[0]);
    EXPECT_FALSE(s.mouseHeld[0]);

    s = Frame();
    EXPECT_TRUE(s.touches.empty());
    EXPECT_FALSE(s.mouseUp[0]);
}

// Both edges must reach the game even when they arrive between two polls, so the release is put
// off by one frame. If both were reported at once, the touch would have no frame in phase Began.
TEST_F(SdlInputSourceTest, AClickInsideOneFrameIsAPressThenAReleaseInTheNext) {
    input.HandleEvent(MouseButton(true, 10, 10));
    input.HandleEvent(MouseButton(false, 10, 10));
    input.HandleEvent(Key(true, SDLK_w));
    input.HandleEvent(Key(false, SDLK_w));
    InputState s = Frame();
    EXPECT_TRUE(s.mouseDown[0]);
    EXPECT_FALSE(s.mouseUp[0]);
    EXPECT_TRUE(Down(s, KeyCode::W));
    EXPECT_FALSE(Up(s, KeyCode::W));
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);

    s = Frame();
    EXPECT_FALSE(s.mouseDown[0]);
    EXPECT_TRUE(s.mouseUp[0]);
    EXPECT_FALSE(s.mouseHeld[0]);
    EXPECT_TRUE(Up(s, KeyCode::W));
    EXPECT_FALSE(Held(s, KeyCode::W));
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
}

TEST_F(SdlInputSourceTest, KeysAreDownInTheirFirstFrameAndHeldUntilReleased) {
    input.HandleEvent(Key(true, SDLK_RIGHT));
    InputState s = Frame();
    EXPECT_TRUE(Down(s, KeyCode::RightArrow));
    EXPECT_TRUE(Held(s, KeyCode::RightArrow));
    // Auto-repeat is not a new press.
    input.HandleEvent(Key(true, SDLK_RIGHT, true));
    s = Frame();
    EXPECT_FALSE(Down(s, KeyCode::RightArrow));
    EXPECT_TRUE(Held(s, KeyCode::RightArrow));
    input.HandleEvent(Key(false, SDLK_RIGHT));
    s = Frame();
    EXPECT_TRUE(Up(s, KeyCode::RightArrow));
    EXPECT_FALSE(Held(s, KeyCode::RightArrow));
}

TEST_F(SdlInputSourceTest, MapsTheKeysTheGameReads) {
    // Escape and Android's back key share one code, and a key without a mapping, such as F1, gives
    // None.
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},   {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_F11, KeyCode::F11},       {SDLK_w, KeyCode::W},            {SDLK_q, KeyCode::Q},
        {SDLK_x, KeyCode::X},           {SDLK_a, KeyCode::A},            {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_1, KeyCode::Alpha1},       {SDLK_9, KeyCode::Alpha9},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_RETURN, KeyCode::Return},  {SDLK_F1, KeyCode::None},
    };
    for (auto [sdl, key] : table) EXPECT_EQ(SdlInputSource::MapKey(sdl), key) << SDL_GetKeyName(sdl);
}

// Finger 0 belongs to the mouse, so the screen's fingers count from 1 whatever ids SDL gives them.
// Fractions become pixels with y flipped: (0.5, 0.25) is (0.5 * 640, 0.75 * 960) = (320, 720).
TEST_F(SdlInputSourceTest, TouchScreenFingersAreFurtherTouchesInPixels) {
    input.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 78, 0.25f, 0.5f));
    // SDL also moves its mouse for a finger; that must not turn into a second finger 0.
    input.HandleEvent(MouseButton(true, 320, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    InputState s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].fingerId, 1);
    EXPECT_EQ(s.touches[0].position, Vec2(320, 720));
    EXPECT_EQ(s.touches[1].fingerId, 2);
    EXPECT_EQ(s.touches[1].position, Vec2(160, 480));
    EXPECT_TRUE(s.mouseHeld[0]);

    input.HandleEvent(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    input.HandleEvent(Finger(SDL_FINGERUP, 78, 0.25f, 0.5f));
    s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches[0].deltaPosition, Vec2(0, -240));
    EXPECT_EQ(s.touches[1].phase, TouchPhase::Ended);

    // A new finger takes the lowest free number.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 90, 0.1f, 0.1f));
    // Finger 78 ended in the frame before, which freed number 2, while finger 77 still holds
    // number 1.
    s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[1].fingerId, 2);
    EXPECT_EQ(s.touches[1].phase, TouchPhase::Began);
}

// The drawable has twice the window's pixels each way: (160, 120) scales to (320, 240), then y
// flips to 960 - 240 = 720.
TEST_F(SdlInputSourceTest, PositionsAreDrawablePixelsOnHighDensityScreens) {
    input.SetSurface(320, 480, 640, 960);
    input.HandleEvent(MouseButton(true, 160, 120));
    InputState s = Frame();
    EXPECT_EQ(s.mousePosition, Vec2(320, 720));
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].position, Vec2(320, 720));
}

TEST_F(SdlInputSourceTest, LosingFocusLetsGoOfEverythingHeld) {
    input.HandleEvent(Key(true, SDLK_LEFT));
    input.HandleEvent(MouseButton(true, 10, 10));
    // Uses up the press frame first; otherwise the release would wait a frame behind the press, as
    // it does for a click inside one frame.
    Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(focus);
    InputState s = Frame();
    EXPECT_FALSE(Held(s, KeyCode::LeftArrow));
    EXPECT_TRUE(Up(s, KeyCode::LeftArrow));
    EXPECT_FALSE(s.mouseHeld[0]);
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
}

}  // namespace
