/*
 * Switches one bonus icon between its three child visuals and starts its animations. Missing
 * children or animation states stay null, and the helpers skip them, so an incomplete icon does
 * less but still works.
 */
#include "play/BonusIcon.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

namespace pellark {

namespace {
engine::GameObject* Child(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}
void SetVisible(engine::GameObject* visual, bool show) {
    if (visual) visual->SetActive(show);
}
void PlayState(engine::AnimationState* state) {
    if (state) state->Play();
}
}  // namespace

void BonusIcon::Awake() {
    multiplierRenderer = Child(transform(), "bonus_icons3D/bonus_icon3D_multiplier");
    ballsRenderer = Child(transform(), "bonus_icons3D/bonus_icon3D_balls");
    ticketsRenderer = Child(transform(), "bonus_icons3D/bonus_icon_3D_tickets");
    if (auto* anim = GetComponent<engine::Animation>()) {
        launch = anim->GetState("Launch");
        scaleUp = anim->GetState("ScaleUp");
        pulse = anim->GetState("Pulse");
    }
}

// Null for a missing child or a value outside the enum; SetVisible accepts that.
engine::GameObject* BonusIcon::VisualOf(ICON_TYPE type) const {
    switch (type) {
        case ICON_TYPE::MULTIPLIER: return multiplierRenderer;
        case ICON_TYPE::BALLS: return ballsRenderer;
        case ICON_TYPE::TICKETS: return ticketsRenderer;
    }
    return nullptr;
}

void BonusIcon::SetType(ICON_TYPE type) {
    myType = type;
    // Hiding all three first keeps the visual of the previous type from staying on beside the new
    // one.
    Hide();
    Show();
}

void BonusIcon::SetPosition(engine::Vec3 point) {
    transform().SetPosition(point);
    // Undoes whatever scale an earlier launch left, as the same icon is used again for each
    // placement.
    transform().SetLocalScale({1, 1, 1});
    PlayState(pulse);
}

void BonusIcon::Launch() {
    PlayState(launch);
    PlayState(scaleUp);
}

void BonusIcon::Hide() {
    SetVisible(multiplierRenderer, false);
    SetVisible(ballsRenderer, false);
    SetVisible(ticketsRenderer, false);
}

void BonusIcon::Show() { SetVisible(VisualOf(myType), true); }

}  // namespace pellark
