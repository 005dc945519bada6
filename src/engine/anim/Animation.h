#pragma once
// Named animations on an object. Each clip drives the object's local transform and the tint of its
// SpriteRenderer; a clip that plays once and reaches its end sends its end message (if it has one) with
// GameObject::SendMessage to its message target. Stopping a clip sends nothing.
//
// Scene data: {"type": "Animation", "clips": [ ...clips as AnimationClip.h describes ]}
//
// Clips run in scaled game time unless marked unscaledTime, so they stand still while the game is
// paused. A clip advances from the frame after it was started. Clips of one object may play together;
// starting one stops those that drive any of the same properties, so two clips never fight over a value.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    // Adds a clip, or replaces the clip of the same name (its state, and pointers to it, stay).
    AnimationState* AddClip(AnimationClip clip);
    AnimationState* GetState(std::string_view name) const;

    // Starts (or restarts) the clip from its beginning; false when there is no such clip.
    bool Play(std::string_view name);
    void Play(AnimationState& state);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void Update() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    void Apply(AnimationState& state, float t);
    void SendEndMessage(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
