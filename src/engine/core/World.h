#pragma once
// The running game: loaded scenes, the frame loop, routines, the destroy queue and the engine systems
// (physics, rendering, audio) that hook into a frame. One world is current at a time.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"

namespace engine {

class GameObject;
class Scene;

// An engine module that takes part in every frame. Systems are created on first use
// (World::GetSystem<T>()) and destroyed with the world.
class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // Called before an object's components are destroyed, so systems can drop what refers to them.
    virtual void OnObjectDestroyed(GameObject&) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // One frame of `realDelta` seconds in the engine's order: scene and resource loads, input, physics
    // steps (FixedUpdate, then the step), Start and Update, routines, LateUpdate, rendering, destroys.
    void Step(float realDelta);
    // Lines the physics steps up with the next frame again, so a game started now runs the same
    // whatever ran before it (the simulation and replays rely on it).
    void RealignFixedSteps() { fixedAccumulator_ = 0; }
    long frameCount() const;
    // The clock a frame starts from, and setting it back (a replay starting its game).
    FrameClock clock() const;
    void SetClock(const FrameClock& clock);
    // At most one; null for none. It must outlive its time as the driver.
    void SetFrameDriver(FrameDriver* driver) { driver_ = driver; }
    FrameDriver* frameDriver() const { return driver_; }

    SceneManager& scenes() { return scenes_; }

    template <typename T>
    T& GetSystem() {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto sys = std::make_unique<T>();
            T& ref = *sys;
            systemOrder_.push_back(sys.get());
            systems_.emplace(typeid(T), std::move(sys));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <typename T>
    T* FindSystem() {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void ForEachObject(const std::function<void(GameObject&)>& fn);
    // Component hooks are fanned out through these so that every caller agrees on who is live.
    void ForEachLiveComponent(const std::function<void(Component&)>& fn);

    void QueueDestroy(GameObject* obj);
    // Destroys at once everything queued so far (the end of a frame, or a scene being unloaded).
    void FlushDestroyQueue();
    void Awake(GameObject& root);
    RoutineId AddRoutine(Component& owner, Routine r);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopRoutines(const Component& owner);
    bool IsRoutineRunning(const Component& owner, RoutineId id) const;

    // Tells every live component that the application went to the background (true) or came back.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // The physics step length follows Time::fixedDeltaTime; at most this many steps run in one frame
    // so a slow frame cannot snowball.
    static constexpr int kMaxStepsPerFrame = 8;

private:
    void GatherLive();
    // The components gathered at the start of the frame that are still live now.
    template <typename Fn>
    void ForEachGathered(const std::vector<Component*>& list, Fn fn);
    bool ActiveThisGather(GameObject& o);
    void RunFixedSteps();
    void StartAndUpdate();
    void RunRoutines();

    struct RoutineEntry {
        Component* owner;
        RoutineId id;
        Routine routine;
    };

    SceneManager scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    std::vector<RoutineEntry> routines_;
    // Gathered each frame in scene order; the hook lists hold only components that override the hook.
    std::vector<Component*> starting_, fixed_, update_, late_;
    unsigned long gatherStamp_ = 0;
    unsigned long gatheredAt_ = ~0UL;
    std::vector<GameObject*> destroyQueue_;
    RoutineId nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    float smoothDelta_ = 0;
    FrameDriver* driver_ = nullptr;
    World* previous_ = nullptr;
};

}  // namespace engine
