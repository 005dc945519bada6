#include "play/TouchInput.h"

#include "app/GameStateManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "play/ScreenPress.h"

namespace pellark {

namespace {
// A finger resting or dragging down this close to the bottom edge keeps restarting its swipe, so the
// swipe that counts starts where it last was before it moved up.
constexpr float kBottomStrip = 120.0f;
}  // namespace

void TouchInput::Poll(InputFeed& feed) {
    if (!engine::Application::IsMobile()) return;
    const bool onTable = GameStateManager::GetGameState() == GAME_STATE::GAME;
    float now = engine::Time::time();
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase == engine::TouchPhase::Began && (!onTable || PressesTheScreens(t.position))) feed.Claim(t.fingerId);
        const bool lifted = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        if (lifted && feed.Claimed(t.fingerId)) {
            feed.Up(t.position, t.fingerId, now);
            continue;
        }
        if (!onTable) continue;
        if (t.phase == engine::TouchPhase::Ended) {
            feed.Up(t.position, t.fingerId, now);
            continue;
        }
        if (t.phase == engine::TouchPhase::Began || (t.deltaPosition.y <= 0 && t.position.y < kBottomStrip))
            feed.Down(t.position, t.fingerId, now);
        feed.Held(t.position, t.fingerId);
    }
    if (!onTable) return;
    feed.Tilt(feed.TiltEnabled() ? engine::Input::acceleration().x : 0.0f);
}

}  // namespace pellark
