/*
 * Adds an offset to a transform's local position over several frames. MoveBy queues a Move in the
 * current World's TweenSystem, whose BeginFrame adds the share of each frame and drops moves that
 * are finished or whose object is gone. IsMoving and Cancel search the same list, matching by
 * object, so they cover all moves of that object at once.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Frame times are summed in single precision; this keeps a 1 s move from ending a frame late.
constexpr float kEndTolerance = 1e-5f;

struct Move {
    Ref<GameObject> object;
    Vec3 delta;
    float duration;
    Ease ease;
    float elapsed = 0;
    float applied = 0;  // eased progress already added to the position
    long startFrame;
};

// Advances every move once per frame, before the components' updates, from the frame after it began.
class TweenSystem : public System {
public:
    // MoveBy and Cancel change this vector directly, so neither may run from inside the loop in
    // BeginFrame, whose iterators they would invalidate.
    std::vector<Move> moves;

    void BeginFrame() override {
        long frame = Time::frameCount();
        float dt = Time::deltaTime();
        for (Move& m : moves) {
            GameObject* o = m.object.get();
            if (!o || m.startFrame == frame) continue;
            m.elapsed += dt;
            bool done = m.elapsed >= m.duration - kEndTolerance;
            // The last step uses exactly 1, so the steps add up to delta even when the frame runs
            // past the duration.
            float progress = done ? 1.0f : Evaluate(m.ease, m.elapsed / m.duration);
            Transform& t = o->transform();
            // Adds only the progress gained since the last frame: with a delta of 2 and progress
            // going from 0.125 to 0.5, the step is 0.75.
            t.SetLocalPosition(t.localPosition() + m.delta * (progress - m.applied));
            m.applied = progress;
            // An empty reference marks the move for the erase below, the same way a destroyed
            // object does.
            if (done) m.object.Reset();
        }
        moves.erase(std::remove_if(moves.begin(), moves.end(),
                                   [](const Move& m) { return !m.object; }),
                    moves.end());
    }
};

}  // namespace

void Tween::MoveBy(Transform& transform, Vec3 delta, float duration, Ease ease) {
    if (duration <= 0) {
        transform.SetLocalPosition(transform.localPosition() + delta);
        return;
    }
    World::Current().GetSystem<TweenSystem>().moves.push_back(
        Move{&transform.gameObject(), delta, duration, ease, 0, 0, Time::frameCount()});
}

bool Tween::IsMoving(const Transform& transform) {
    auto* sys = World::Current().FindSystem<TweenSystem>();
    if (!sys) return false;
    return std::any_of(sys->moves.begin(), sys->moves.end(),
                       [&](const Move& m) { return m.object.get() == &transform.gameObject(); });
}

void Tween::Cancel(const Transform& transform) {
    auto* sys = World::Current().FindSystem<TweenSystem>();
    if (!sys) return;
    std::erase_if(sys->moves, [&](const Move& m) { return m.object.get() == &transform.gameObject(); });
}

}  // namespace engine
