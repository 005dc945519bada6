/*
 * Moves a float or a Vec3 one time step towards a goal as a damped spring. The caller owns the
 * velocity and must pass the same variable on each step, since it carries the motion over.
 */
#include "engine/anim/SmoothDamp.h"

#include <algorithm>

namespace engine {
namespace {
// Keeps omega finite: a smoothTime of 0 gives 2 / 0.0001 = 20000.
constexpr float kMinSmoothTime = 0.0001f;

// Approximates exp(-x) by a polynomial: x = 1 gives 1 / 2.715, about 0.368.
float Damping(float omega, float dt) {
    float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    float omega = 2.0f / std::max(smoothTime, kMinSmoothTime);
    float k = Damping(omega, deltaTime);
    float change = current - goal;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float out = goal + (change + temp) * k;
    // A velocity carried in from an earlier step could fling the value past the goal.
    if ((goal - current > 0) == (out > goal)) {
        out = goal;
        velocity = 0;
    }
    return out;
}

Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    float omega = 2.0f / std::max(smoothTime, kMinSmoothTime);
    float k = Damping(omega, deltaTime);
    Vec3 change = current - goal;
    Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    Vec3 out = goal + (change + temp) * k;
    // Positive when the new point lies beyond the goal along the line of travel, the vector form
    // of the float test above.
    if (Vec3::Dot(goal - current, out - goal) > 0) {
        out = goal;
        velocity = {};
    }
    return out;
}

}  // namespace engine
