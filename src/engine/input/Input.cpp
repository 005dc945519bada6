/*
 * Copies the source's input into the shared state once per frame; without a source the state stays
 * as it was. ScriptedInput collects presses and releases between polls, and its Poll hands them
 * over as held, down and up flags.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::Poll() {
    if (source_) source_->Poll(state_);
}

void ScriptedInput::Poll(InputState& s) {
    s.keyHeld = held_;
    s.keyDown = down_;
    s.keyUp = up_;
    // Cleared after the copy, so each press or release shows in one frame only.
    down_ = {};
    up_ = {};
    // Runs after the copy, so a tapped key is down and held in this frame and up in the next.
    for (size_t i = 0; i < tapRelease_.size(); ++i)
        if (tapRelease_[i]) {
            tapRelease_[i] = false;
            held_[i] = false;
            up_[i] = true;
        }
    s.mouseHeld = mouseHeld_;
    s.mouseDown = mouseDown_;
    s.mouseUp = mouseUp_;
    mouseDown_ = {};
    mouseUp_ = {};
    s.mousePosition = mouse_;
    s.touches = std::move(touches_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    touches_.clear();
    s.acceleration = accel_;
    s.gamepad = gamepad_;
    gamepad_.down = {};
    gamepad_.up = {};
}

void ScriptedInput::PressGamepad(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    if (!gamepad_.held[i]) gamepad_.down[i] = true;
    gamepad_.held[i] = true;
}

void ScriptedInput::ReleaseGamepad(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    if (gamepad_.held[i]) gamepad_.up[i] = true;
    gamepad_.held[i] = false;
}

void ScriptedInput::PressKey(KeyCode k) {
    auto i = static_cast<size_t>(k);
    // Pressing a key already held gives no second down.
    if (!held_[i]) down_[i] = true;
    held_[i] = true;
}

void ScriptedInput::ReleaseKey(KeyCode k) {
    auto i = static_cast<size_t>(k);
    if (held_[i]) up_[i] = true;
    held_[i] = false;
}

void ScriptedInput::TapKey(KeyCode k) {
    PressKey(k);
    tapRelease_[static_cast<size_t>(k)] = true;
}

void ScriptedInput::PressMouse(int b) {
    auto i = static_cast<size_t>(b);
    if (!mouseHeld_[i]) mouseDown_[i] = true;
    mouseHeld_[i] = true;
}

void ScriptedInput::ReleaseMouse(int b) {
    auto i = static_cast<size_t>(b);
    if (mouseHeld_[i]) mouseUp_[i] = true;
    mouseHeld_[i] = false;
}

}  // namespace engine
