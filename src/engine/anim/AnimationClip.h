#pragma once
// One named animation as data: keyed tracks of an object's local position, rotation and scale, and of
// the tint of the SpriteRenderer on it.
//
// Scene data (every track optional, keys in any order):
//   {"name": "MoveUp", "duration": 0.8, "loop": false, "unscaledTime": false,
//    "endMessage": "MoveUpEnd", "messageTarget": "BonusManager",
//    "position": {"relative": true, "keys": [{"time": 0, "value": [0, 0, 0]},
//                                            {"time": 0.8, "value": [0, 0.4, 0], "ease": "easeOut"}]},
//    "rotation": {"keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 360]}]},
//    "scale": {...}, "color": {"keys": [{"time": 0, "value": [1, 1, 1, 0]}, ...]}}
// A key's "ease" shapes the way from the previous key into it (default "linear"). Rotation keys are
// Euler angles in degrees ([x, y, z], interpolated angle by angle, so 0 -> 360 is a full turn) or
// quaternions ([x, y, z, w], interpolated along the shorter arc); one track uses one kind. A relative
// track applies its keys on top of the value the object had when the clip started: offsets for
// position, a rotation after the starting one, factors for scale. "duration" defaults to the last key.
// "messageTarget" is an object path as references are; without it the clip's own object gets the message.
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimationClip {
    template <typename T>
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };
    template <typename T>
    struct Track {
        std::vector<Key<T>> keys;
        bool relative = false;
        bool empty() const { return keys.empty(); }
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    bool unscaledTime = false;
    std::string endMessage;
    std::string messageTarget;

    Track<Vec3> position;
    Track<Vec3> eulerRotation;
    Track<Quat> rotation;
    Track<Vec3> scale;
    Track<Color> color;

    bool HasRotation() const { return !eulerRotation.empty() || !rotation.empty(); }

    // Values of the tracks at time t (clamped to the keys). Callers check the track is not empty.
    Vec3 SamplePosition(float t) const;
    Quat SampleRotation(float t) const;
    Vec3 SampleScale(float t) const;
    Color SampleColor(float t) const;

    // False, with the reason in `error`, for data that cannot make a clip (no name, a malformed track).
    static bool FromJson(const Json& j, AnimationClip& out, std::string& error);
};

}  // namespace engine
