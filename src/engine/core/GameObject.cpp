/*
 * Creates, finds, wakes and marks as destroyed the objects that scenes hold. New objects come
 * either empty from Create or as a prefab tree built by a LoadContext, and both paths need a
 * target scene. Searches walk the loaded scenes and skip inactive objects, where being active
 * depends on the whole chain of parents. Changes to activity, components or destruction are
 * reported to LiveSet.
 */
#include "engine/core/GameObject.h"

#include "engine/core/LiveSet.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    Scene* s = scene ? scene : World::Current().scenes().activeScene();
    if (!s) return nullptr;
    GameObject& o = s->NewObject(std::move(name));
    // Nothing is left to build, so Attach may call Awake on each component as it is added.
    o.awakeDone_ = true;
    LiveSet::Changed();
    return &o;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent) {
    // A copy joins its parent's scene, which need not be the active one.
    Scene* s = parent ? &parent->gameObject().scene() : World::Current().scenes().activeScene();
    if (!s) return nullptr;
    LoadContext ctx(*s, true, prefab.source());
    GameObject* obj = ctx.BuildOne(prefab.root(), parent);
    ctx.Finish();
    return obj;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj && !obj->destroyed_) World::Current().QueueDestroy(obj);
}

namespace {
// The first live object, in scene order, that passes the test. The table's components look up a few
// dozen objects by name when it is built, among the hundreds of every loaded scene's.
template <typename Test>
GameObject* FirstObject(Test test) {
    for (const auto& scene : World::Current().scenes().loaded())
        for (const auto& o : scene->objects())
            if (!o->IsDestroyed() && test(*o)) return o.get();
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // The name is compared first, so the walk up the parents runs only for matches.
    return FirstObject([name](const GameObject& o) { return o.name_ == name && o.activeInHierarchy(); });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstObject([tag](const GameObject& o) { return o.tag_ == tag && o.activeInHierarchy(); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject([&](GameObject& o) {
        if (o.tag_ == tag && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

void GameObject::ForEachLiveObject(const std::function<void(GameObject&)>& fn) {
    World::Current().ForEachObject(fn);
}

bool GameObject::activeInHierarchy() const {
    // One inactive or destroyed ancestor is enough to make the object inactive, whatever its own
    // flag says.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_ || t->gameObject().destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    LiveSet::Changed();
    // Switching on under an inactive parent wakes nothing yet. The walk skips children that are
    // themselves switched off, along with everything below them.
    if (active && activeInHierarchy() && World::HasCurrent())
        ForEachInTree([](GameObject& o) { World::Current().Awake(o); }, false);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    LiveSet::Changed();
    Component* raw = components_.back().get();
    // Objects made by code are live at once; those built from data wake together once built.
    if (awakeDone_ && activeInHierarchy()) raw->Awake();
    return raw;
}

bool GameObject::SendMessage(std::string_view message, const std::string& arg) {
    bool handled = false;
    // A handler may add components and so reallocate the list; an index stays valid where an
    // iterator would not.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The copy lets a handler register further messages without disturbing this loop.
        auto handlers = components_[i]->messages_;
        for (auto& [name, fn] : handlers)
            if (name == message) {
                fn(arg);
                handled = true;
            }
    }
    return handled;
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !active_) return;
    fn(*this);
    // Iterates over a copy, since the callback may change the children.
    auto kids = transform_.children();
    for (Transform* c : kids) c->gameObject().ForEachInTree(fn, includeInactive);
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    LiveSet::Changed();
    // LifeToken hands out weak pointers to this, so dropping it tells their holders the object is
    // gone while its memory still exists.
    life_.reset();
    for (auto& c : components_) c->life_.reset();
}

}  // namespace engine
