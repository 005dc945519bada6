#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/LiveSet.h"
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
    void SetEnabled(bool e) {
        if (e != enabled_) LiveSet::Changed();
        enabled_ = e;
    }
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

    // Which per-step and per-frame hooks a component class overrides, so the world only calls those.
    // A hook it cannot see (not public, overloaded) counts as overridden.
    enum Hook : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    template <typename T>
    static constexpr unsigned char HooksOf() {
        unsigned char m = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            m |= kFixedUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            m |= kUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            m |= kLateUpdate;
        return m;
    }
    // Makes a component that the world knows the hooks of; the registry's factories use this.
    template <typename T, typename... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->hooks_ = HooksOf<T>();
        return c;
    }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    unsigned char hooks_ = kAllHooks;
    bool enabled_ = true;
    bool started_ = false;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine

#include "engine/core/GameObject.h"
