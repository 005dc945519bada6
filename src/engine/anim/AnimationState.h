#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class GameObject;

// A clip of an Animation component and how far it has played. Components keep a pointer to the state
// of the clip they drive ("Launch", "Pulse"); it lives as long as the Animation.
class AnimationState {
public:
    AnimationState(Animation& owner, AnimationClip clip) : owner_(owner), clip_(std::move(clip)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::string& name() const { return clip_.name; }
    const AnimationClip& clip() const { return clip_; }
    float length() const { return clip_.duration; }
    // Seconds into the clip (within one turn of a looping clip).
    float time() const { return time_; }
    bool isPlaying() const { return playing_; }

    void Play();
    void Stop();

private:
    friend class Animation;
    Animation& owner_;
    AnimationClip clip_;
    float time_ = 0;
    bool playing_ = false;
    long startFrame_ = -1;
    Vec3 basePosition_;
    Quat baseRotation_;
    Vec3 baseScale_{1, 1, 1};
    Ref<GameObject> target_;
};

}  // namespace engine
