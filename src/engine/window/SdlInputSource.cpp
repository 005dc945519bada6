/*
 * Turns SDL events into the input state the game reads once per frame. HandleEvent records each
 * event as it arrives in buttons, axes, a pointer position and a list of fingers; Poll then copies
 * these into an InputState and moves them on by one frame. As Poll uses up the down and up marks,
 * it must run once per frame, after that frame's events. Presses and touches shorter than a frame
 * are stretched over two polls so that none is missed. Positions become drawable pixels with y
 * counted upwards, using the sizes last given to SetSurface.
 */
#include "engine/window/SdlInputSource.h"

#include <algorithm>

namespace engine {
namespace {
// Touch id 0 is kept for the left mouse button; real fingers are numbered from 1.
constexpr int kMouseFinger = 0;
constexpr SDL_FingerID kNoSdlFinger = -1;

// SDL numbers the buttons left 1, middle 2, right 3; the game counts left 0, right 1, middle 2.
int MouseIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Other buttons give -1, which the caller must check before using the result as an index.
        default: return -1;
    }
}
}  // namespace

void SdlInputSource::Button::Press() {
    // A second press while the button is held, or while its release is still waiting for EndFrame,
    // changes nothing.
    if (held) return;
    held = true;
    down = true;
    releaseLater = false;
}

void SdlInputSource::Button::Release() {
    if (!held || releaseLater) return;
    // The press has not been polled yet, so held stays true for now. A tap within one frame thus
    // reads as down and held at the first poll and as up at the second; releasing at once would
    // show down without held.
    if (down) {
        releaseLater = true;
        return;
    }
    held = false;
    up = true;
}

// Runs right after Poll has copied the button, so a postponed release carried out here is first
// seen at the next poll.
void SdlInputSource::Button::EndFrame() {
    down = false;
    up = false;
    if (releaseLater) {
        releaseLater = false;
        held = false;
        up = true;
    }
}

KeyCode SdlInputSource::MapKey(SDL_Keycode k) {
    // Relies on the letters of KeyCode being consecutive, as SDL's are: SDLK_c lies 2 after SDLK_a
    // and so gives A + 2. The digits work alike from Alpha0.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_F11: return KeyCode::F11;
        default: return KeyCode::None;
    }
}

void SdlInputSource::SetSurface(int windowW, int windowH, int drawableW, int drawableH) {
    // At least 1, since MouseToPixels divides by the window size.
    windowW_ = std::max(windowW, 1);
    windowH_ = std::max(windowH, 1);
    drawableW_ = std::max(drawableW, 1);
    drawableH_ = std::max(drawableH, 1);
}

// Scales window coordinates to drawable pixels and flips y. With a window of 800x600 and a
// drawable of 1600x1200, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vec2 SdlInputSource::MouseToPixels(int x, int y) const {
    float sx = static_cast<float>(drawableW_) / static_cast<float>(windowW_);
    float sy = static_cast<float>(drawableH_) / static_cast<float>(windowH_);
    return {static_cast<float>(x) * sx, static_cast<float>(drawableH_) - static_cast<float>(y) * sy};
}

// Skips ended fingers, which stay listed until Poll reports their end, so a new touch that reuses
// an SDL id gets an entry of its own.
SdlInputSource::Finger* SdlInputSource::FindFinger(int id, SDL_FingerID sdlId) {
    for (Finger& f : fingers_)
        if (!f.ended && f.id == id && f.sdlId == sdlId) return &f;
    return nullptr;
}

// Gives the lowest id from 1 up that no entry has, counting ended ones not yet reported: with 1
// and 3 listed it gives 2.
int SdlInputSource::FreeTouchId() const {
    for (int id = kMouseFinger + 1;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
}

void SdlInputSource::FingerDown(int id, SDL_FingerID sdlId, Vec2 pos) {
    if (FindFinger(id, sdlId)) return;
    fingers_.push_back({id, sdlId, pos, pos, true, false});
}

void SdlInputSource::FingerMove(int id, SDL_FingerID sdlId, Vec2 pos) {
    if (Finger* f = FindFinger(id, sdlId)) f->position = pos;
}

void SdlInputSource::FingerUp(int id, SDL_FingerID sdlId, Vec2 pos) {
    if (Finger* f = FindFinger(id, sdlId)) {
        f->position = pos;
        // The entry stays, as Poll still has to report the end; Poll removes it afterwards.
        f->ended = true;
    }
}

SdlInputSource::~SdlInputSource() {
    if (controller_) SDL_GameControllerClose(controller_);
}

GamepadButton SdlInputSource::MapButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
        // Count means "not mapped"; it must not be used as an index into pad_.
        default: return GamepadButton::Count;
    }
}

// Only one controller is open at a time. SDL's added event carries a device index, but later
// events carry an instance id, so that id is kept for comparing.
void SdlInputSource::OpenController(int deviceIndex) {
    if (controller_ || !SDL_IsGameController(deviceIndex)) return;
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (controller_) controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
}

void SdlInputSource::CloseController(SDL_JoystickID instance) {
    if (!controller_ || instance != controllerId_) return;
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    controllerId_ = -1;
    // Once the id is reset, no further event of this controller matches, so whatever it held must
    // be let go here, including the Escape that its B button presses.
    for (Button& b : pad_) b.Release();
    axes_ = {};
    keys_[static_cast<size_t>(KeyCode::Escape)].Release();
}

void SdlInputSource::ControllerButton(Uint8 sdlButton, bool pressed) {
    GamepadButton b = MapButton(sdlButton);
    if (b == GamepadButton::Count) return;
    Button& button = pad_[static_cast<size_t>(b)];
    if (pressed) button.Press();
    else button.Release();
    // B also acts as Escape, so the game's handling of that key serves the controller too.
    if (b == GamepadButton::B) {
        Button& back = keys_[static_cast<size_t>(KeyCode::Escape)];
        if (pressed) back.Press();
        else back.Release();
    }
}

void SdlInputSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which == controllerId_) ControllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.which != controllerId_) break;
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // The raw range is uneven: -32768 / 32767 falls just below -1.
            v = v < -1 ? -1 : v > 1 ? 1 : v;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: axes_[static_cast<size_t>(GamepadAxis::LeftX)] = v; break;
                // SDL counts down as positive; the game counts up.
                case SDL_CONTROLLER_AXIS_LEFTY: axes_[static_cast<size_t>(GamepadAxis::LeftY)] = -v; break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: axes_[static_cast<size_t>(GamepadAxis::LeftTrigger)] = v; break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: axes_[static_cast<size_t>(GamepadAxis::RightTrigger)] = v; break;
                default: break;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats must not count as presses: after ReleaseAll a key still held down would
            // otherwise go down again.
            if (e.key.repeat) break;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) break;
            Button& b = keys_[static_cast<size_t>(k)];
            if (e.type == SDL_KEYDOWN) b.Press();
            else b.Release();
            break;
        }
        case SDL_MOUSEMOTION:
            mousePosition_ = MouseToPixels(e.motion.x, e.motion.y);
            // A finger on a touch screen also moves SDL's mouse; the finger itself is reported as a touch.
            if (e.motion.which != SDL_TOUCH_MOUSEID) FingerMove(kMouseFinger, kNoSdlFinger, mousePosition_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int i = MouseIndex(e.button.button);
            if (i < 0) break;
            mousePosition_ = MouseToPixels(e.button.x, e.button.y);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down) mouse_[static_cast<size_t>(i)].Press();
            else mouse_[static_cast<size_t>(i)].Release();
            // The left button doubles as finger 0. Mouse events that SDL makes from a touch are
            // left out, or one finger would be listed twice.
            if (i == 0 && e.button.which != SDL_TOUCH_MOUSEID) {
                if (down) FingerDown(kMouseFinger, kNoSdlFinger, mousePosition_);
                else FingerUp(kMouseFinger, kNoSdlFinger, mousePosition_);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions of the window from the top: at a drawable height of
            // 1000, y = 0.25 becomes 750.
            Vec2 pos{e.tfinger.x * static_cast<float>(drawableW_), (1.0f - e.tfinger.y) * static_cast<float>(drawableH_)};
            SDL_FingerID sdlId = e.tfinger.fingerId;
            // Looks up the id given to this SDL finger when it went down; -1 means no running
            // touch, and then a motion or an up is dropped.
            int id = -1;
            for (const Finger& f : fingers_)
                if (!f.ended && f.sdlId == sdlId && f.id != kMouseFinger) id = f.id;
            if (e.type == SDL_FINGERDOWN) {
                if (id < 0) FingerDown(FreeTouchId(), sdlId, pos);
            } else if (id >= 0) {
                if (e.type == SDL_FINGERMOTION) FingerMove(id, sdlId, pos);
                else FingerUp(id, sdlId, pos);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Without focus the matching up events may never arrive, and keys would stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default: break;
    }
}

void SdlInputSource::ReleaseAll() {
    for (Button& b : keys_) b.Release();
    for (Button& b : mouse_) b.Release();
    for (Button& b : pad_) b.Release();
    for (Finger& f : fingers_) f.ended = true;
}

void SdlInputSource::Poll(InputState& s) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        s.keyHeld[i] = keys_[i].held;
        s.keyDown[i] = keys_[i].down;
        s.keyUp[i] = keys_[i].up;
        // Must follow the copying, as it clears down and up.
        keys_[i].EndFrame();
    }
    for (size_t i = 0; i < mouse_.size(); ++i) {
        s.mouseHeld[i] = mouse_[i].held;
        s.mouseDown[i] = mouse_[i].down;
        s.mouseUp[i] = mouse_[i].up;
        mouse_[i].EndFrame();
    }
    s.mousePosition = mousePosition_;
    s.gamepad.connected = controller_ != nullptr;
    s.gamepad.axes = axes_;
    for (size_t i = 0; i < pad_.size(); ++i) {
        s.gamepad.held[i] = pad_[i].held;
        s.gamepad.down[i] = pad_[i].down;
        s.gamepad.up[i] = pad_[i].up;
        pad_[i].EndFrame();
    }

    s.touches.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (f.began) {
            t.phase = TouchPhase::Began;
            f.began = false;  // an end in the same frame is reported in the next one
        } else {
            // An end takes precedence over movement, but the delta still holds the last stretch:
            // reported at x = 100 and lifted at 130 gives Ended with a delta of 30.
            t.phase = f.ended ? TouchPhase::Ended
                      : f.position == f.reported ? TouchPhase::Stationary
                                                 : TouchPhase::Moved;
            t.deltaPosition = f.position - f.reported;
            // Marks the entry for removal below; t already has the real id.
            if (f.ended) f.id = -1;
        }
        f.reported = f.position;
        s.touches.push_back(t);
    }
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id < 0; }),
                   fingers_.end());
    // A desktop has no accelerometer and lies level (the arrow keys stand in for the tilt); a phone's
    // browser reports one.
    s.acceleration = acceleration_;
}

}  // namespace engine
