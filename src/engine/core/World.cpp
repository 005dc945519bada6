/*
 * Runs the frame loop and the life cycle of components. Step advances the clock, polls scenes,
 * resources and input, then gathers live components once and uses those lists for fixed steps,
 * starts, updates and late updates, with routines between the last two. Destruction is queued
 * during the frame and flushed after rendering, which lets the gathered lists hold plain pointers.
 * LiveSet's change counter tells whether the lists can be reused in the next frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

// Worlds nest like a stack: the newest becomes current and its destructor brings back the one
// before. The shared clock starts again from zero.
World::World() : previous_(g_current) {
    g_current = this;
    Time::s_ = TimeState{};
}

World::~World() {
    // Scenes go first, because unloading reaches this world through Current(), and its flush still
    // uses the routine list and the systems.
    scenes_.Clear();
    routines_.clear();
    systemOrder_.clear();
    systems_.clear();
    g_current = previous_;
}

World& World::Current() {
    assert(g_current && "no world is running");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

long World::frameCount() const { return Time::s_.frameCount; }

FrameClock World::clock() const {
    return {smoothDelta_, fixedAccumulator_, Time::s_.timeScale, Time::s_.fixedDeltaTime};
}

// Puts back what clock() returned, including the leftover fixed time, so that later steps fall at
// the same points; time and frame count are not part of it.
void World::SetClock(const FrameClock& c) {
    smoothDelta_ = c.smoothDelta;
    fixedAccumulator_ = c.fixedAccumulator;
    Time::s_.timeScale = c.timeScale;
    Time::s_.fixedDeltaTime = c.fixedDeltaTime;
}

void World::Step(float realDelta) {
    // A driver may replace the measured delta, and must do so before the clocks advance from it.
    if (driver_) realDelta = driver_->FrameTime(realDelta);
    auto& t = Time::s_;
    ++t.frameCount;
    t.unscaledDeltaTime = realDelta;
    t.deltaTime = realDelta * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += realDelta;
    t.realtime += realDelta;
    // Moves a fifth of the way to each new delta: from 0.010, a frame of 0.020 gives 0.012. The
    // first frame has no history and takes its delta as it is.
    smoothDelta_ = t.frameCount == 1 ? t.deltaTime : smoothDelta_ + (t.deltaTime - smoothDelta_) * 0.2f;
    t.smoothDeltaTime = smoothDelta_;

    // Polled before gathering, so objects of a scene built now already take part in this frame.
    scenes_.Poll();
    Resources::Poll();
    Input::Poll();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->BeginFrame();
    if (driver_) driver_->InputRead();
    GatherLive();
    RunFixedSteps();
    StartAndUpdate();
    RunRoutines();
    // A component that was disabled during the start pass can be enabled by now, so started_ is
    // tested to keep Start ahead of LateUpdate.
    ForEachGathered(late_, [](Component& c) { if (c.started_) c.LateUpdate(); });
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Render();
    FlushDestroyQueue();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->EndFrame();
}

void World::GatherLive() {
    starting_.clear();
    // With nothing changed, the lists still hold who is live; all that was waiting has been started.
    if (gatheredAt_ == LiveSet::changes()) return;
    // Noted before the walk, so a later change makes the next frame gather again.
    gatheredAt_ = LiveSet::changes();
    fixed_.clear();
    update_.clear();
    late_.clear();
    // A new stamp voids the remembered active state of all objects without visiting them.
    ++gatherStamp_;
    const auto& scenes = scenes_.loaded();
    for (size_t s = 0; s < scenes.size(); ++s) {
        const auto& objs = scenes[s]->objects();
        for (size_t i = 0; i < objs.size(); ++i) {
            GameObject& o = *objs[i];
            if (o.destroyed_ || !o.awakeDone_ || !ActiveThisGather(o)) continue;
            for (size_t k = 0; k < o.components_.size(); ++k) {
                Component* c = o.components_[k].get();
                if (!c->enabled_) continue;
                // Listed whatever its hooks are, since Start is not tied to a hook flag.
                if (!c->started_) starting_.push_back(c);
                if (c->hooks_ & Component::kFixedUpdate) fixed_.push_back(c);
                if (c->hooks_ & Component::kUpdate) update_.push_back(c);
                if (c->hooks_ & Component::kLateUpdate) late_.push_back(c);
            }
        }
    }
}

// activeInHierarchy, remembered per object for one gathering so siblings do not walk the same parents.
bool World::ActiveThisGather(GameObject& o) {
    if (o.gatherStamp_ == gatherStamp_) return o.gatherActive_;
    bool active = o.active_ && !o.destroyed_;
    if (active)
        if (Transform* p = o.transform_.parent()) active = ActiveThisGather(p->gameObject());
    o.gatherStamp_ = gatherStamp_;
    o.gatherActive_ = active;
    return active;
}

// Objects are only freed at the end of a frame, so the gathered pointers stay valid all frame; what
// was disabled, deactivated or destroyed since is skipped.
template <typename Fn>
void World::ForEachGathered(const std::vector<Component*>& list, Fn fn) {
    for (size_t i = 0; i < list.size(); ++i) {
        Component& c = *list[i];
        const GameObject& o = *c.owner_;
        if (c.enabled_ && o.active_ && !o.destroyed_) fn(c);
    }
}

void World::RunFixedSteps() {
    auto& t = Time::s_;
    // Time short of a full step carries over: with steps of 0.01, a delta of 0.016 runs one and
    // leaves 0.006, and the next 0.016 makes 0.022, which runs two.
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is just due. The test for a
    // positive step size prevents an endless loop.
    while (t.fixedDeltaTime > 0 && fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime) {
        if (steps == kMaxStepsPerFrame) {
            // At the cap the backlog is dropped, so one slow frame does not burden the following
            // ones with ever more steps.
            fixedAccumulator_ = 0;
            break;
        }
        // Copied because FixedUpdate may change the step size; the systems and the accumulator
        // must use the length this step began with.
        float dt = t.fixedDeltaTime;
        t.inFixed = true;
        // Fixed steps come before the start pass, so a new component is skipped here until the
        // frame after its Start.
        ForEachGathered(fixed_, [](Component& c) { if (c.started_) c.FixedUpdate(); });
        for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(dt);
        t.inFixed = false;
        fixedAccumulator_ -= dt;
        ++steps;
    }
}

void World::StartAndUpdate() {
    // All pending starts run before the first Update, so an Update can rely on what other gathered
    // components set up in Start.
    ForEachGathered(starting_, [](Component& c) {
        if (!c.started_) {
            // Set before the call, so Start is not entered a second time.
            c.started_ = true;
            c.Start();
        }
    });
    ForEachGathered(update_, [](Component& c) { if (c.started_) c.Update(); });
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) {
    const auto& scenes = scenes_.loaded();
    for (size_t s = 0; s < scenes.size(); ++s) {
        const auto& objs = scenes[s]->objects();
        // The size is read again on each pass, so objects that fn adds to this scene are visited
        // too.
        for (size_t i = 0; i < objs.size(); ++i)
            if (!objs[i]->destroyed_) fn(*objs[i]);
    }
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    ForEachObject([&](GameObject& o) {
        if (!o.awakeDone_ || !o.activeInHierarchy()) return;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // Tested for each component, as fn may disable a later one or destroy the object.
            if (c.enabled_ && !o.destroyed_) fn(c);
        }
    });
}

// An inactive object is left unmarked, so a later call can still wake it once it is active.
void World::Awake(GameObject& obj) {
    if (obj.awakeDone_ || obj.destroyed_ || !obj.activeInHierarchy()) return;
    obj.awakeDone_ = true;
    // Gathering skips objects that are not awake, so waking one changes who is live.
    LiveSet::Changed();
    // A component added by another's Awake is woken by AddComponent itself.
    size_t n = obj.components_.size();
    for (size_t i = 0; i < n; ++i) obj.components_[i]->Awake();
}

// The first stretch runs at once, inside this call. The id is 0 only for an empty routine; one
// that ends in its first tick gets an id but is never listed.
RoutineId World::AddRoutine(Component& owner, Routine r) {
    if (!r.valid()) return 0;
    RoutineId id = nextRoutineId_++;
    if (!r.Tick()) return id;  // ended without waiting
    routines_.push_back({&owner, id, std::move(r)});
    return id;
}

void World::StopRoutine(const Component& owner, RoutineId id) {
    // Only the owner is cleared, because a routine may stop itself while its frame is executing;
    // the entry is erased later.
    for (auto& e : routines_)
        if (e.owner == &owner && e.id == id) e.owner = nullptr;
}

void World::StopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner == &owner) e.owner = nullptr;
}

bool World::IsRoutineRunning(const Component& owner, RoutineId id) const {
    for (auto& e : routines_)
        if (e.owner == &owner && e.id == id && !e.routine.done()) return true;
    return false;
}

void World::RunRoutines() {
    // Routines started while this runs wait for the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto& e = routines_[i];
        if (!e.owner) continue;
        // Ticking may add routines (reallocating the list) or stop this one; the frame stays put.
        Routine::Handle h = e.routine.handle();
        bool more = Routine::TickHandle(h);
        // Indexed afresh, since e may refer to freed storage after the tick.
        if (!more) routines_[i].owner = nullptr;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.owner; }),
                    routines_.end());
}

// Repeated requests for one object are ignored, and the object stays usable until the flush.
void World::QueueDestroy(GameObject* obj) {
    if (!obj || obj->pendingDestroy_ || obj->destroyed_) return;
    obj->pendingDestroy_ = true;
    destroyQueue_.push_back(obj);
}

void World::FlushDestroyQueue() {
    if (destroyQueue_.empty()) return;
    // The gathered lists may point into what is freed here; the next frame gathers them anew.
    starting_.clear();
    fixed_.clear();
    update_.clear();
    late_.clear();
    // A value the change counter does not reach in practice, so the next gathering cannot take the
    // emptied lists for current ones.
    gatheredAt_ = ~0UL;
    // OnDestroy may queue further objects, which are handled in another round of the same flush.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Gather whole trees first: a queued child may be freed with its parent.
        std::vector<GameObject*> doomed;
        for (GameObject* root : queue) {
            // A child queued along with its parent may already be marked through the parent's
            // tree; skipping it keeps it from being freed twice.
            if (root->destroyed_) continue;
            root->ForEachInTree([&](GameObject& o) {
                if (!o.destroyed_) {
                    o.MarkDestroyed();
                    doomed.push_back(&o);
                }
            }, true);
        }
        for (GameObject* o : doomed) {
            for (auto& c : o->components_) {
                // Stopped before the component is freed, so no routine entry keeps a pointer to
                // it.
                StopRoutines(*c);
                // Pairs with Awake: an object that never woke gets no OnDestroy.
                if (o->awakeDone_) c->OnDestroy();
            }
            // Systems are told while the object still exists, so they can drop what they hold for
            // it.
            for (System* s : systemOrder_) s->OnObjectDestroyed(*o);
        }
        for (GameObject* o : doomed) {
            Transform& t = o->transform_;
            // Only the top of a doomed tree is unlinked, since the lists below it vanish with
            // their parents.
            if (!t.parent_ || !t.parent_->owner_.destroyed_) {
                auto* list = t.SiblingList();
                list->erase(std::remove(list->begin(), list->end(), &t), list->end());
            }
        }
        // Release hands over ownership and the reset frees the object, after all callbacks of this
        // round have run.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) (*it)->scene().Release(**it).reset();
    }
    // Erasing an entry also destroys its coroutine frame and the locals held there.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.owner; }),
                    routines_.end());
}

// Reaches only enabled components of awake, active objects.
void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

}  // namespace engine
