#pragma once
// Touches, mouse, keys, a game controller and tilt of the current frame. A source (SDL events, or a script in tests and
// the simulation) fills an InputState at the start of each frame; the game reads it through Input.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // pixels, origin bottom-left
    Vec2 deltaPosition;  // since the last frame
};

struct InputState {
    std::vector<Touch> touches;
    Vec2 mousePosition;  // pixels, origin bottom-left
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    std::array<bool, static_cast<int>(KeyCode::Count)> keyHeld{};
    std::array<bool, static_cast<int>(KeyCode::Count)> keyDown{};
    std::array<bool, static_cast<int>(KeyCode::Count)> keyUp{};
    Vec3 acceleration{0, -1, 0};
    GamepadState gamepad;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills the state of the frame that begins now.
    virtual void Poll(InputState& state) = 0;
};

class Input {
public:
    static int touchCount() { return static_cast<int>(state_.touches.size()); }
    static const Touch& GetTouch(int i) { return state_.touches[static_cast<size_t>(i)]; }
    static const std::vector<Touch>& touches() { return state_.touches; }
    static Vec2 mousePosition() { return state_.mousePosition; }
    static bool GetMouseButton(int b) { return Valid(b) && state_.mouseHeld[static_cast<size_t>(b)]; }
    static bool GetMouseButtonDown(int b) { return Valid(b) && state_.mouseDown[static_cast<size_t>(b)]; }
    static bool GetMouseButtonUp(int b) { return Valid(b) && state_.mouseUp[static_cast<size_t>(b)]; }
    static bool GetKey(KeyCode k) { return state_.keyHeld[Idx(k)]; }
    static bool GetKeyDown(KeyCode k) { return state_.keyDown[Idx(k)]; }
    static bool GetKeyUp(KeyCode k) { return state_.keyUp[Idx(k)]; }
    // A modal window has taken this press: nothing else sees the key go down in this frame.
    static void UseKeyDown(KeyCode k) { state_.keyDown[Idx(k)] = false; }
    static Vec3 acceleration() { return state_.acceleration; }
    static bool gamepadConnected() { return state_.gamepad.connected; }
    static bool GetGamepadButton(GamepadButton b) { return state_.gamepad.held[Idx(b)]; }
    static bool GetGamepadButtonDown(GamepadButton b) { return state_.gamepad.down[Idx(b)]; }
    static bool GetGamepadButtonUp(GamepadButton b) { return state_.gamepad.up[Idx(b)]; }
    static float GetGamepadAxis(GamepadAxis a) { return state_.gamepad.axes[static_cast<size_t>(a)]; }

    static void SetSource(InputSource* source) { source_ = source; }
    static InputSource* source() { return source_; }
    // Called by the main loop at the start of each frame.
    static void Poll();
    static void Reset() { state_ = InputState{}; }

private:
    static bool Valid(int b) { return b >= 0 && b < 3; }
    static size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
    static size_t Idx(GamepadButton b) { return static_cast<size_t>(b); }
    static inline InputState state_;
    static inline InputSource* source_ = nullptr;
};

// Input told frame by frame: a test or the simulation presses keys, moves the mouse and touches.
// Presses made before a frame show as "down" in that frame and as held until released.
class ScriptedInput : public InputSource {
public:
    void Poll(InputState& state) override;

    void PressKey(KeyCode k);
    void ReleaseKey(KeyCode k);
    // Down in the next frame, released in the one after.
    void TapKey(KeyCode k);
    void MoveMouse(Vec2 pos) { mouse_ = pos; }
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);
    // Puts a touch into the next frame as given (the caller picks its phase).
    void AddTouch(Touch t) { touches_.push_back(t); }
    void ConnectGamepad(bool connected) { gamepad_.connected = connected; }
    void PressGamepad(GamepadButton b);
    void ReleaseGamepad(GamepadButton b);
    void SetGamepadAxis(GamepadAxis a, float value) { gamepad_.axes[static_cast<size_t>(a)] = value; }

private:
    std::array<bool, static_cast<int>(KeyCode::Count)> held_{}, down_{}, up_{}, tapRelease_{};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vec2 mouse_;
    std::vector<Touch> touches_;
    Vec3 accel_{0, -1, 0};
    GamepadState gamepad_;
};

}  // namespace engine
