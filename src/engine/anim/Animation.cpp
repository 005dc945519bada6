/*
 * Plays keyed clips by writing sampled values into the object's transform and sprite tint. Play
 * records the starting pose and shows the first frame at once; Update then advances each playing
 * state, and both write through Apply. Clips that finish are collected during the pass and send
 * their end messages after it. Read fills the list of states from scene data and leaves message
 * targets to be resolved later.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// Frame times are summed in single precision; without this a 0.5 s clip stepped at 1/60 s would end a
// frame late.
constexpr float kEndTolerance = 1e-5f;

// Euler and quaternion tracks count as one property here, since both write the local rotation.
bool SharesProperty(const AnimationClip& a, const AnimationClip& b) {
    return (!a.position.empty() && !b.position.empty()) || (a.HasRotation() && b.HasRotation()) ||
           (!a.scale.empty() && !b.scale.empty()) || (!a.color.empty() && !b.color.empty());
}

// An object path as references are written: a root object's name, then child names.
GameObject* FindByPath(const std::string& path) {
    // "Menu/Panel/Title" finds the root "Menu", then "Panel/Title" beneath it; without a slash the
    // whole path is the root's name.
    size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform().Find(std::string_view(path).substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

AnimationState* Animation::AddClip(AnimationClip clip) {
    if (AnimationState* existing = GetState(clip.name)) {
        // Replacing a clip halts it without an end message. The old target is dropped because the
        // new clip may name another.
        existing->playing_ = false;
        existing->target_.Reset();
        existing->clip_ = std::move(clip);
        return existing;
    }
    // States are held by pointer so their addresses survive growth of the vector; callers and
    // deferred loads keep those addresses.
    states_.push_back(std::make_unique<AnimationState>(*this, std::move(clip)));
    return states_.back().get();
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return false;
    Play(*s);
    return true;
}

void Animation::Play(AnimationState& state) {
    for (auto& other : states_)
        if (other.get() != &state && other->playing_ && SharesProperty(other->clip_, state.clip_))
            other->playing_ = false;
    // A restart keeps the base of the run it interrupts, so relative clips do not creep.
    if (!state.playing_) {
        Transform& t = transform();
        state.basePosition_ = t.localPosition();
        state.baseRotation_ = t.localRotation();
        state.baseScale_ = t.localScale();
    }
    state.playing_ = true;
    state.time_ = 0;
    // Update skips a state started in the current frame, so the pose applied below is not advanced
    // before its first full frame.
    state.startFrame_ = Time::frameCount();
    Apply(state, 0);
}

void Animation::Stop() {
    for (auto& s : states_) s->playing_ = false;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->playing_ = false;
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s && s->playing_;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->playing_) return true;
    return false;
}

void Animation::Update() {
    std::vector<AnimationState*> ended;
    for (auto& ptr : states_) {
        AnimationState& s = *ptr;
        if (!s.playing_ || s.startFrame_ == Time::frameCount()) continue;
        const AnimationClip& c = s.clip_;
        s.time_ += c.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (c.loop) {
            // The remainder carries the overshoot into the next turn: 1.25 s into a 1 s loop
            // continues at 0.25 s. A zero duration is left out because fmod by zero gives NaN.
            if (c.duration > 0) s.time_ = std::fmod(s.time_, c.duration);
            Apply(s, s.time_);
        } else if (s.time_ >= c.duration - kEndTolerance) {
            // Landing exactly on the duration gives the end pose whatever the size of the last
            // step.
            s.time_ = c.duration;
            Apply(s, s.time_);
            // Cleared before any message goes out, so a handler that replays this clip records a
            // fresh base pose.
            s.playing_ = false;
            ended.push_back(&s);
        } else {
            Apply(s, s.time_);
        }
    }
    // After the loop: a handler may start clips of this very component.
    for (AnimationState* s : ended) SendEndMessage(*s);
}

// A track without keys leaves its property untouched, which lets clips driving different
// properties run together.
void Animation::Apply(AnimationState& s, float t) {
    const AnimationClip& c = s.clip_;
    Transform& tr = transform();
    if (!c.position.empty()) {
        Vec3 p = c.SamplePosition(t);
        tr.SetLocalPosition(c.position.relative ? s.basePosition_ + p : p);
    }
    if (c.HasRotation()) {
        Quat q = c.SampleRotation(t);
        bool relative = c.eulerRotation.empty() ? c.rotation.relative : c.eulerRotation.relative;
        // The base stands on the left, so the keyed turn is made about the axes of the starting
        // rotation.
        tr.SetLocalRotation(relative ? s.baseRotation_ * q : q);
    }
    if (!c.scale.empty()) {
        Vec3 v = c.SampleScale(t);
        // Factors apply per axis: a base of (2, 2, 2) with a key of (1.5, 1, 1) gives (3, 2, 2).
        tr.SetLocalScale(c.scale.relative ? Vec3::Scale(s.baseScale_, v) : v);
    }
    if (!c.color.empty())
        if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = c.SampleColor(t);
}

void Animation::SendEndMessage(AnimationState& s) {
    const AnimationClip& c = s.clip_;
    if (c.endMessage.empty()) return;
    GameObject* target = &gameObject();
    if (!c.messageTarget.empty()) {
        target = s.target_.get();
        // Looked up again at sending time when the stored reference is empty. If this fails too,
        // nothing is sent; the message does not fall back to the clip's own object.
        if (!target) target = FindByPath(c.messageTarget);
    }
    if (target) target->SendMessage(c.endMessage);
}

void Animation::Read(const Json& j, LoadContext& ctx) {
    FieldWatch::Touch(j, "clips");
    auto clips = j.find("clips");
    if (clips == j.end() || !clips->is_array()) return;
    for (const auto& entry : *clips) {
        AnimationClip clip;
        std::string error;
        if (!AnimationClip::FromJson(entry, clip, error)) {
            Log::Warning("anim", "animation on \"", gameObject().name(), "\": ", error);
            // One malformed clip is skipped with a warning and the rest still load.
            continue;
        }
        // Copied first, because the clip is moved from on the next line.
        std::string path = clip.messageTarget;
        AnimationState* state = AddClip(std::move(clip));
        if (!path.empty())
            ctx.Defer([state, path, &ctx] {
                // A path that finds nothing here leaves the reference empty, and SendEndMessage
                // then searches by path.
                if (GameObject* o = ctx.FindObject(path)) state->target_.Reset(o);
            });
    }
}

}  // namespace engine
