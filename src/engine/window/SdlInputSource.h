#pragma once
// Input from SDL events: the left mouse button is finger 0 (a press begins a swipe, the release ends
// it), touch-screen fingers are further touches, keys are held and down-this-frame, Escape is the
// back key, and the first game controller plugged in is the gamepad (its B button is the back key
// too). Positions are drawable pixels with the origin at the bottom left.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class SdlInputSource : public InputSource {
public:
    // The loop hands over every SDL event of the frame before the world steps.
    void HandleEvent(const SDL_Event& e);
    void Poll(InputState& state) override;
    // Mouse events come in window points, touch events in fractions of the window; both are turned
    // into drawable pixels.
    void SetSurface(int windowW, int windowH, int drawableW, int drawableH);
    // What the device's accelerometer reads, where it has one (in g; lying level reads the default).
    void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    // Lets go of everything held, so a key held while the window lost focus does not stick.
    void ReleaseAll();

    ~SdlInputSource() override;

    static KeyCode MapKey(SDL_Keycode key);
    static GamepadButton MapButton(Uint8 sdlButton);

private:
    // A press and a release inside one frame still show as a press in that frame and a release in
    // the next, so a quick click or tap is never lost.
    struct Button {
        bool held = false, down = false, up = false, releaseLater = false;
        void Press();
        void Release();
        void EndFrame();
    };
    struct Finger {
        int id;
        SDL_FingerID sdlId;
        Vec2 position, reported;
        bool began = true, ended = false;
    };

    Vec2 MouseToPixels(int x, int y) const;
    Finger* FindFinger(int id, SDL_FingerID sdlId);
    int FreeTouchId() const;
    void FingerDown(int id, SDL_FingerID sdlId, Vec2 pos);
    void FingerMove(int id, SDL_FingerID sdlId, Vec2 pos);
    void FingerUp(int id, SDL_FingerID sdlId, Vec2 pos);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    void ControllerButton(Uint8 sdlButton, bool pressed);

    std::array<Button, static_cast<int>(KeyCode::Count)> keys_{};
    std::array<Button, 3> mouse_{};
    std::vector<Finger> fingers_;
    Vec2 mousePosition_;
    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID controllerId_ = -1;
    std::array<Button, GamepadState::kButtons> pad_{};
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes_{};
    int windowW_ = 640, windowH_ = 960, drawableW_ = 640, drawableH_ = 960;
    Vec3 acceleration_{0, -1, 0};
};

}  // namespace engine
