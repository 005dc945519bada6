/*
 * Turns the left button into reports for finger 0 and the arrow keys into a tilt, on platforms
 * that are not mobile. Claims are settled first, so a press that belongs to the screens is already
 * refused when Down sees it.
 */
#include "play/MouseInput.h"

#include "app/GameStateManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "play/ScreenPress.h"

namespace pellark {

namespace {
// Added once per frame, not per second: an arrow held for 60 frames turns the tilt by 0.9.
constexpr float kTiltPerFrame = 0.015f;
}  // namespace

void MouseInput::Poll(InputFeed& feed) {
    using engine::Input;
    using engine::KeyCode;
    if (engine::Application::IsMobile()) return;
    const bool onTable = GameStateManager::GetGameState() == GAME_STATE::GAME;
    if (Input::GetMouseButtonDown(0) && (!onTable || PressesTheScreens(Input::mousePosition()))) feed.Claim(0);
    float now = engine::Time::time();
    if (!onTable) {
        // Away from the table a release is passed on only to end a claim.
        if (Input::GetMouseButtonUp(0) && feed.Claimed(0)) feed.Up(Input::mousePosition(), 0, now);
        return;
    }
    if (Input::GetMouseButtonUp(0)) feed.Up(Input::mousePosition(), 0, now);
    else if (Input::GetMouseButtonDown(0)) feed.Down(Input::mousePosition(), 0, now);
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) feed.Held(Input::mousePosition(), 0);
    float tilt = 0;
    if (feed.TiltEnabled()) {
        if (Input::GetKey(KeyCode::RightArrow)) feed.RotateByKeys(kTiltPerFrame);
        if (Input::GetKey(KeyCode::LeftArrow)) feed.RotateByKeys(-kTiltPerFrame);
        tilt = feed.keyboardRotation();
    }
    // Sent every frame of play, as 0 while tilting is disabled.
    feed.Tilt(tilt);
}

}  // namespace pellark
