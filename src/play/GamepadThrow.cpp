/*
 * Turns controller input into the gestures that the table takes from a finger. While the throw is
 * held, Update queues the aim point each frame; on release it queues one finished flick whose
 * length follows the charge. The charging flag and start time carry the throw from frame to frame,
 * and LateUpdate reads them to draw the bar.
 */
#include "play/GamepadThrow.h"

#include <algorithm>

#include "app/GameStateManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "play/MainGame.h"

namespace pellark {

namespace {
// The finger the pad's throws count as; no touch screen numbers a finger so high.
constexpr int kPadFinger = 99;
constexpr float kTiltPerFrame = 0.015f;

// Looked up on each Update rather than kept, so no pointer can outlive its table.
MainGame* LoadedTable() { return engine::GameObject::FindComponent<MainGame>("Game"); }
}  // namespace

void GamepadThrow::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadTunables(j, *this, kGamepadThrowTuning);
}

// Either control holds the charge, so changing from one to the other without a gap continues the
// same throw.
bool GamepadThrow::Held() {
    return engine::Input::GetGamepadAxis(engine::GamepadAxis::RightTrigger) > 0.5f ||
           engine::Input::GetGamepadButton(engine::GamepadButton::A);
}

float GamepadThrow::Charge() const {
    // Unscaled time keeps the charge at its pace in slow motion, and the 0.05 floor avoids a
    // division by zero. With chargeSeconds at 1, holding for 0.4 s gives 0.4, and anything past 1
    // s stays at 1.
    return std::clamp((engine::Time::unscaledTime() - chargeStart_) / std::max(chargeSeconds, 0.05f), 0.0f, 1.0f);
}

engine::Vec2 GamepadThrow::AimPoint() const {
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float stick = std::clamp(engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftX), -1.0f, 1.0f);
    // At a reach of 0.35 the full stick spans 0.15 to 0.85 of the width; the height is fixed.
    return {w * (0.5f + stick * aimReach), h * 0.15f};
}

void GamepadThrow::Update() {
    MainGame* table = engine::Input::gamepadConnected() ? LoadedTable() : nullptr;
    if (!table || GameStateManager::GetGameState() != GAME_STATE::GAME) {
        // Losing the pad, the table or the GAME state drops the charge without throwing.
        charging_ = false;
        return;
    }
    if (MainGame::IsTiltEnabled()) {
        if (engine::Input::GetGamepadButton(engine::GamepadButton::RightShoulder)) table->input().RotateByKeys(kTiltPerFrame);
        if (engine::Input::GetGamepadButton(engine::GamepadButton::LeftShoulder)) table->input().RotateByKeys(-kTiltPerFrame);
    }
    if (Held()) {
        // Set only on the first held frame; later frames must keep it or the charge would never
        // grow.
        if (!charging_) chargeStart_ = engine::Time::unscaledTime();
        charging_ = true;
        // The readied ball follows the stick while the throw is charged.
        table->QueuePadGesture({AimPoint(), kPadFinger});
        return;
    }
    if (!charging_) return;
    charging_ = false;
    engine::Vec2 begin = AimPoint();
    // Half a charge at flickLength 0.6 on a 1000 pixel high screen makes a flick of 300 pixels.
    float length = Charge() * flickLength * static_cast<float>(engine::Screen::height());
    table->QueuePadGesture({begin, kPadFinger, true, begin + engine::Vec2{0, length}, flickSeconds});
}

void GamepadThrow::LateUpdate() {
    if (!charging_ || !engine::DrawList2D::drawn()) return;
    // A bar beside the lane on the right, filling from the bottom as the throw charges.
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float c = Charge();
    engine::Rect frame{w * 0.9f, h * 0.45f, w * 0.05f, h * 0.4f};
    float inset = std::max(2.0f, w * 0.006f);
    // The top edge moves down by the uncharged part: at a charge of 0.25 the fill starts three
    // quarters down the inner frame and covers its lowest quarter.
    engine::Rect fill{frame.x + inset, frame.y + inset + (frame.height - 2 * inset) * (1 - c), frame.width - 2 * inset,
                      (frame.height - 2 * inset) * c};
    engine::DrawCommand2D back;
    back.rect = frame;
    back.color = {0.05f, 0.05f, 0.1f, 0.75f};
    engine::DrawCommand2D bar;
    bar.rect = fill;
    // Runs from green at 0 through yellow at 0.5 to red at 1, where green has dropped to 0.15.
    bar.color = {std::min(1.0f, 2 * c), std::min(1.0f, 2 * (1 - c)) * 0.85f + 0.15f, 0.15f, 1.0f};
    engine::DrawList2D::Current().Add(back);
    engine::DrawList2D::Current().Add(bar);
}

}  // namespace pellark
