/*
 * Keeps a scene's objects in one flat owning list, while the hierarchy is held by plain Transform
 * pointers beside it. Adding, adopting or releasing an object is reported to LiveSet, whose
 * counter tells World to gather its component lists again.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LiveSet.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
    // Children first, so no object outlives its parent's pointers.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (Transform* t : roots_)
        if (t->gameObject().name() == name && !t->gameObject().IsDestroyed()) return &t->gameObject();
    return nullptr;
}

GameObject& Scene::NewObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    LiveSet::Changed();
    GameObject& o = *objects_.back();
    roots_.push_back(&o.transform());
    return o;
}

// Takes ownership only: the caller sets the object's scene and links its transform.
void Scene::Adopt(std::unique_ptr<GameObject> obj) {
    objects_.push_back(std::move(obj));
    LiveSet::Changed();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &obj; });
    // An object this scene does not own yields null and changes nothing.
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    LiveSet::Changed();
    return owned;
}

}  // namespace engine
