#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

class Scene;
class Transform;

// Builds object trees from scene data and resolves the references between their components.
// A reference is a path of object names: in a scene the first name is a root object of that scene;
// in a prefab the path starts below the prefab's root ("" is the root itself).
class LoadContext {
public:
    LoadContext(Scene& scene, bool prefab) : scene_(scene), prefab_(prefab) {}

    // Builds the objects of `entries` (an array of object entries) under `parent`, or at the scene root.
    std::vector<GameObject*> Build(const Json& entries, Transform* parent);
    GameObject* BuildOne(const Json& entry, Transform* parent);
    // Resolves references, then wakes the new objects. Returns the roots built.
    void Finish();

    GameObject* FindObject(std::string_view path) const;

    // Reads a reference field now and resolves it once the whole tree exists.
    template <typename T>
    void Ref(const Json& j, const char* field, T*& out) {
        std::string path;
        if (!ReadField(j, field, path)) return;
        deferred_.push_back([this, path, &out] {
            if (GameObject* o = FindObject(path)) out = Pick<T>(o);
        });
    }
    template <typename T>
    void RefList(const Json& j, const char* field, std::vector<T*>& out) {
        std::vector<std::string> paths;
        if (!ReadField(j, field, paths)) return;
        deferred_.push_back([this, paths, &out] {
            out.clear();
            for (const auto& p : paths)
                if (GameObject* o = FindObject(p)) out.push_back(Pick<T>(o));
        });
    }
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

    Scene& scene() const { return scene_; }
    const std::vector<GameObject*>& built() const { return built_; }

private:
    template <typename T>
    static T* Pick(GameObject* o) {
        if constexpr (std::is_same_v<T, GameObject>) return o;
        else if constexpr (std::is_same_v<T, Transform>) return &o->transform();
        else return o->GetComponent<T>();
    }

    Scene& scene_;
    bool prefab_;
    GameObject* prefabRoot_ = nullptr;
    std::vector<GameObject*> built_;
    std::vector<GameObject*> roots_;
    std::vector<std::function<void()>> deferred_;
    int prefabDepth_ = 0;
};

}  // namespace engine
