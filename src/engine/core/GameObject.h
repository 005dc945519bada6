#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Prefab;

// A named node of a scene: a transform, a tag, an active flag and the components that give it behaviour.
class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an empty object at the root of `scene` (the active scene when null).
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    // Copies a prefab under `parent` (or into the active scene) and wakes it.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Takes effect at the end of the frame: OnDestroy runs, then the object and its children go.
    static void Destroy(GameObject* obj);

    // Searches every loaded scene; only objects active in the hierarchy are found.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <typename T>
    static T* FindObjectOfType();
    // The T on the object found by name, or null when there is no such object or component.
    template <typename T>
    static T* FindComponent(std::string_view objectName) {
        GameObject* o = Find(objectName);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Every object of every loaded scene that has not been destroyed.
    static void ForEachLiveObject(const std::function<void(GameObject&)>& fn);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool IsDestroyed() const { return destroyed_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = Component::Make<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component made elsewhere (the scene loader's factories use this).
    Component* Attach(std::unique_ptr<Component> c);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every handler registered under `message` by this object's components. Returns whether any ran.
    bool SendMessage(std::string_view message, const std::string& arg = {});

    std::weak_ptr<void> LifeToken() const { return life_; }

private:
    friend class Scene;
    friend class World;
    friend class Transform;

    void ForEachInTree(const std::function<void(GameObject&)>& fn, bool includeInactive);
    void MarkDestroyed();

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool awakeDone_ = false;
    bool pendingDestroy_ = false;
    bool gatherActive_ = false;
    unsigned long gatherStamp_ = 0;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <typename T>
T* GameObject::FindObjectOfType() {
    T* found = nullptr;
    ForEachLiveObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
    });
    return found;
}
}  // namespace engine
