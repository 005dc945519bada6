#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AnimationState;
class GameObject;
}  // namespace engine

namespace pellark {

enum class ICON_TYPE { MULTIPLIER = 0, BALLS = 1, TICKETS = 2 };

// One of the three 3D bonus icons that hover over the bonus holes, on a child of "BonusManager".
// Its look is one of three child visuals under "bonus_icons3D"; its "Launch", "ScaleUp" and "Pulse"
// animations are scene data on the icon object ("Launch" ends with the manager's LaunchComplete).
class BonusIcon : public engine::Component {
public:
    ICON_TYPE myType = ICON_TYPE::MULTIPLIER;
    engine::GameObject* multiplierRenderer = nullptr;
    engine::GameObject* ballsRenderer = nullptr;
    engine::GameObject* ticketsRenderer = nullptr;
    engine::AnimationState* launch = nullptr;
    engine::AnimationState* scaleUp = nullptr;
    engine::AnimationState* pulse = nullptr;

    // Hides all three visuals and shows the one of this type.
    void SetType(ICON_TYPE type);
    // Puts the icon at a world point at its natural size, pulsing.
    void SetPosition(engine::Vec3 point);
    void Launch();
    void Hide();
    void Show();

    void Awake() override;

private:
    engine::GameObject* VisualOf(ICON_TYPE type) const;
};

}  // namespace pellark
