/*
 * Turns the JSON of a clip into keyed tracks and samples those tracks at a given time. FromJson
 * reads each track through ReadTrack, which leaves the keys sorted by time, and the Sample methods
 * depend on that order for their binary search. Rotation goes into one of two tracks, Euler or
 * quaternion, and SampleRotation looks at the Euler one first.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

template <typename T, typename LerpFn>
T Sample(const std::vector<AnimationClip::Key<T>>& keys, float t, LerpFn lerp) {
    // Besides clamping to the end keys, these two returns leave only times strictly between them,
    // so the search below finds a key that has another before it and next - 1 is valid.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // With keys at 0, 1 and 3 and t = 1.5, next is the key at 3 and prev the one at 1, so u = 0.5
    // / 2 = 0.25. When two keys share a time, the later one becomes prev from that time on, which
    // makes the value jump there.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float u = span > 0 ? (t - prev->time) / span : 1.0f;
    return lerp(prev->value, next->value, Evaluate(next->ease, u));
}

template <typename T>
bool ReadTrack(const Json& j, AnimationClip::Track<T>& track, std::string& error, const char* what) {
    const Json* keys = j.is_object() && j.contains("keys") ? &j["keys"] : nullptr;
    if (!keys || !keys->is_array() || keys->empty()) {
        error = std::string(what) + " track has no keys";
        return false;
    }
    ReadField(j, "relative", track.relative);
    for (const auto& k : *keys) {
        AnimationClip::Key<T> key;
        if (!ReadField(k, "time", key.time) || !k.contains("value") || !ReadValue(k["value"], key.value)) {
            error = std::string(what) + " key needs a time and a value";
            return false;
        }
        // A key without an ease skips ParseEase and keeps the Linear it was built with; a name
        // that is given but unknown fails the whole track.
        std::string ease;
        if (ReadField(k, "ease", ease) && !ParseEase(ease, key.ease)) {
            error = "unknown ease \"" + ease + "\"";
            return false;
        }
        track.keys.push_back(key);
    }
    // Sample needs ascending times. The sort is stable because the order of keys with equal times
    // decides which value a jump ends on.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return true;
}

// Rotation keys decide the track kind by their arity: three numbers are Euler angles, four a quaternion.
bool ReadRotation(const Json& j, AnimationClip& clip, std::string& error) {
    const Json* keys = j.is_object() && j.contains("keys") ? &j["keys"] : nullptr;
    if (!keys || !keys->is_array() || keys->empty()) {
        error = "rotation track has no keys";
        return false;
    }
    // Zero means that no key has been checked yet; the first key sets the arity and each later one
    // must match it.
    size_t arity = 0;
    for (const auto& k : *keys) {
        size_t n = k.is_object() && k.contains("value") && k["value"].is_array() ? k["value"].size() : 0;
        if ((n != 3 && n != 4) || (arity && n != arity)) {
            error = "rotation keys must all be Euler angles or all quaternions";
            return false;
        }
        arity = n;
    }
    // Only the matching track is filled, so a clip read from JSON never has keys in both rotation
    // tracks.
    return arity == 3 ? ReadTrack(j, clip.eulerRotation, error, "rotation")
                      : ReadTrack(j, clip.rotation, error, "rotation");
}

template <typename T>
float LastKey(const AnimationClip::Track<T>& track) {
    return track.empty() ? 0.0f : track.keys.back().time;
}

}  // namespace

Vec3 AnimationClip::SamplePosition(float t) const {
    return Sample(position.keys, t, [](Vec3 a, Vec3 b, float u) { return Vec3::Lerp(a, b, u); });
}

Quat AnimationClip::SampleRotation(float t) const {
    if (!eulerRotation.empty())
        return Quat::Euler(Sample(eulerRotation.keys, t, [](Vec3 a, Vec3 b, float u) { return Vec3::Lerp(a, b, u); }));
    return Sample(rotation.keys, t, [](Quat a, Quat b, float u) { return Quat::Lerp(a, b, u); });
}

Vec3 AnimationClip::SampleScale(float t) const {
    return Sample(scale.keys, t, [](Vec3 a, Vec3 b, float u) { return Vec3::Lerp(a, b, u); });
}

Color AnimationClip::SampleColor(float t) const {
    return Sample(color.keys, t, [](Color a, Color b, float u) { return Color::Lerp(a, b, u); });
}

bool AnimationClip::FromJson(const Json& j, AnimationClip& out, std::string& error) {
    // Filled as a local and moved out at the end, so a failure in a later track leaves `out`
    // untouched.
    AnimationClip clip;
    if (!ReadField(j, "name", clip.name) || clip.name.empty()) {
        error = "animation clip without a name";
        return false;
    }
    if (j.contains("position") && !ReadTrack(j["position"], clip.position, error, "position")) return false;
    if (j.contains("rotation") && !ReadRotation(j["rotation"], clip, error)) return false;
    if (j.contains("scale") && !ReadTrack(j["scale"], clip.scale, error, "scale")) return false;
    if (j.contains("color") && !ReadTrack(j["color"], clip.color, error, "color")) return false;
    // The keys are sorted by now, so the last key of a track is its latest: tracks ending at 0.5
    // and 0.8 give 0.8. This comes before the read of "duration", which replaces it when present.
    clip.duration = std::max({LastKey(clip.position), LastKey(clip.eulerRotation), LastKey(clip.rotation),
                              LastKey(clip.scale), LastKey(clip.color)});
    ReadField(j, "duration", clip.duration);
    clip.duration = std::max(clip.duration, 0.0f);
    ReadField(j, "loop", clip.loop);
    ReadField(j, "unscaledTime", clip.unscaledTime);
    ReadField(j, "endMessage", clip.endMessage);
    ReadField(j, "messageTarget", clip.messageTarget);
    out = std::move(clip);
    return true;
}

}  // namespace engine
