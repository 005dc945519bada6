#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

class Scene;
class Transform;

// Builds object trees from scene data and resolves the references between their components.
// A reference is a path of object names: in a scene the first name is a root object of that scene;
// in a prefab the path starts below the prefab's root ("" is the root itself).
class LoadContext {
public:
    // `source` names the file being built in diagnostics.
    LoadContext(Scene& scene, bool prefab, std::string source = {})
        : scene_(scene), prefab_(prefab), source_(std::move(source)) {}

    // Builds the objects of `entries` (an array of object entries) under `parent`, or at the scene root.
    std::vector<GameObject*> Build(const Json& entries, Transform* parent);
    GameObject* BuildOne(const Json& entry, Transform* parent);
    // Resolves references, then wakes the new objects. Returns the roots built.
    void Finish();

    GameObject* FindObject(std::string_view path) const;

    // Reads a reference field now and resolves it once the whole tree exists.
    // A path that finds no object, or an object without a T, is reported and leaves `out` alone.
    template <typename T>
    void Ref(const Json& j, const char* field, T*& out) {
        std::string path;
        if (!ReadField(j, field, path)) return;
        deferred_.push_back([this, path, field = std::string(field), from = reading_, &out] {
            if (T* found = Resolve<T>(path, field, from)) out = found;
        });
    }
    template <typename T>
    void RefList(const Json& j, const char* field, std::vector<T*>& out) {
        std::vector<std::string> paths;
        if (!ReadField(j, field, paths)) return;
        deferred_.push_back([this, paths, field = std::string(field), from = reading_, &out] {
            out.clear();
            for (const auto& p : paths)
                if (T* found = Resolve<T>(p, field, from)) out.push_back(found);
        });
    }
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

    Scene& scene() const { return scene_; }
    const std::string& source() const { return source_; }

    // A warning about the data being built, naming its file and the object it concerns.
    template <typename... Parts>
    void Warn(const GameObject* about, const Parts&... parts) const {
        Log::Warning("scene", source_.empty() ? "(in memory)" : source_, ": \"", about ? about->name() : "", "\": ",
                     parts...);
    }
    const std::vector<GameObject*>& built() const { return built_; }

private:
    template <typename T>
    T* Resolve(const std::string& path, const std::string& field, const GameObject* from) const {
        GameObject* o = FindObject(path);
        if (!o) {
            Warn(from, "field \"", field, "\" names \"", path, "\", which is not there");
            return nullptr;
        }
        T* found = Pick<T>(o);
        if (!found) Warn(from, "field \"", field, "\" wants a ", TypeName(typeid(T)), " on \"", path, "\", which has none");
        return found;
    }
    static std::string TypeName(const std::type_info& type);
    void ReadComponent(Component& component, const std::string& type, const Json& data, GameObject& obj);
    static bool IsObjectField(const std::string& key);

    template <typename T>
    static T* Pick(GameObject* o) {
        if constexpr (std::is_same_v<T, GameObject>) return o;
        else if constexpr (std::is_same_v<T, Transform>) return &o->transform();
        else return o->GetComponent<T>();
    }

    Scene& scene_;
    bool prefab_;
    std::string source_;
    GameObject* reading_ = nullptr;
    GameObject* prefabRoot_ = nullptr;
    std::vector<GameObject*> built_;
    std::vector<GameObject*> roots_;
    std::vector<std::function<void()>> deferred_;
    int prefabDepth_ = 0;
};

}  // namespace engine
