#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class LoadContext;

using RoutineId = unsigned long;

// Behaviour attached to a GameObject. The world calls the virtual hooks in the usual frame order:
// Awake when created, Start before its first frame, then FixedUpdate per physics step, Update,
// LateUpdate per frame, and OnDestroy when its object goes.
class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    template <typename T>
    T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}

    // Reads this component's scene data. References to other objects go through ctx.
    virtual void Read(const Json&, LoadContext&) {}

    // Runs the routine at once up to its first wait; the world resumes it once per frame after Update.
    // It ends with this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    using MessageHandler = std::function<void(const std::string& arg)>;
    // A handler that GameObject::SendMessage(name, arg) calls.
    void RegisterMessage(std::string name, MessageHandler handler);

    std::weak_ptr<void> LifeToken() const { return life_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine

#include "engine/core/GameObject.h"
