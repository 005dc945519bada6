#pragma once
// The critically damped spring step that cameras and followers use to ease towards a moving goal:
//   omega = 2 / smoothTime, x = omega * dt, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3)
//   temp = (velocity + omega * (current - goal)) * dt
//   new = goal + (current - goal + temp) * k,  velocity = (velocity - omega * temp) * k
// With the velocity at zero this is goal + (current - goal) * (1 + omega * dt) * k. The step never
// carries the value past the goal; a step of dt 0 leaves it where it is.
#include "engine/core/Math.h"

namespace engine {

// smoothTime is the time to reach the goal, roughly; values below 0.0001 count as 0.0001.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
