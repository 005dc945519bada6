#pragma once
// Relative moves of a transform over time: "slide this callout 1.25 down", wherever it stands now.
// Moves run in scaled game time and are added to the local position frame by frame, so they compose
// with anything else that moves the object. A move ends early if its object is destroyed.
#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

class Tween {
public:
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr Ease kDefaultEase = Ease::EaseInOut;

    // Moves `transform` by `delta` in its parent's space. A duration of 0 or less moves it at once.
    static void MoveBy(Transform& transform, Vec3 delta, float duration = kDefaultDuration, Ease ease = kDefaultEase);
    // Whether a move of this transform is under way.
    static bool IsMoving(const Transform& transform);
    // Ends the moves of this transform where they stand.
    static void Cancel(const Transform& transform);
};

}  // namespace engine
