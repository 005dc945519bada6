/*
 * Turns JSON object entries into game objects, then links and wakes them. Build and BuildOne walk
 * the tree recursively, attach components and set aside what must wait: reference lookups in
 * deferred_, new objects in built_. Finish does the lookups first and the waking last. A prefab
 * entry is built by a nested context with its own root and lookups. A context must stay alive
 * until its deferred functions have run, since those made by Ref and RefList point back to it.
 */
#include "engine/core/LoadContext.h"

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// A field that is absent or unreadable leaves the object as it is, so a prefab entry overrides
// just what it names: if the prefab has scale 2 and the entry gives a position, the scale stays 2.
// Position and scale share v, so each setter must stay behind its own read.
void ApplyPlacement(const Json& e, GameObject& obj) {
    Transform& t = obj.transform();
    Vec3 v;
    Quat q;
    if (ReadField(e, "position", v)) t.SetLocalPosition(v);
    if (ReadField(e, "rotation", q)) t.SetLocalRotation(q);
    if (ReadField(e, "scale", v)) t.SetLocalScale(v);
    std::string s;
    if (ReadField(e, "name", s)) obj.SetName(s);
    if (ReadField(e, "tag", s)) obj.SetTag(s);
    bool active = true;
    if (ReadField(e, "active", active)) obj.SetActive(active);
}
}  // namespace

std::vector<GameObject*> LoadContext::Build(const Json& entries, Transform* parent) {
    std::vector<GameObject*> out;
    if (!entries.is_array()) return out;
    for (const auto& e : entries)
        if (GameObject* o = BuildOne(e, parent)) out.push_back(o);
    return out;
}

GameObject* LoadContext::BuildOne(const Json& entry, Transform* parent) {
    if (!entry.is_object()) {
        Warn(parent ? &parent->gameObject() : nullptr, "an object entry that is not an object");
        return nullptr;
    }
    GameObject* obj = nullptr;
    std::string prefabPath;
    if (ReadField(entry, "prefab", prefabPath)) {
        auto prefab = Resources::Load<Prefab>(prefabPath);
        if (!prefab) {
            Warn(nullptr, "missing prefab \"", prefabPath, "\"");
            return nullptr;
        }
        LoadContext inner(scene_, true, prefab->source());
        obj = inner.BuildOne(prefab->root(), parent);
        if (!obj) return nullptr;
        // These functions point at inner, which ends with this block, so they cannot wait for
        // Finish. Waking does wait: the outer context takes over the built objects.
        for (auto& fn : inner.deferred_) fn();
        built_.insert(built_.end(), inner.built_.begin(), inner.built_.end());
        ApplyPlacement(entry, *obj);
    } else {
        std::string name = "GameObject";
        ReadField(entry, "name", name);
        obj = &scene_.NewObject(name);
        built_.push_back(obj);
        if (parent) obj->transform().SetParent(parent, false);
        ApplyPlacement(entry, *obj);
        if (auto comps = entry.find("components"); comps != entry.end() && comps->is_array()) {
            for (const auto& c : *comps) {
                std::string type;
                if (!ReadField(c, "type", type)) {
                    Warn(obj, "a component without a type");
                    continue;
                }
                auto comp = ComponentRegistry::Create(type);
                if (!comp) {
                    Warn(obj, "unknown component type \"", type, "\"");
                    continue;
                }
                Component* added = obj->Attach(std::move(comp));
                ReadComponent(*added, type, c, *obj);
            }
        }
    }
    for (const auto& [key, value] : entry.items())
        if (!IsObjectField(key)) Warn(obj, "unknown field \"", key, "\"");
    // Set before the children are built, so the first object, the root of the tree, takes this
    // role.
    if (prefab_ && !prefabRoot_) prefabRoot_ = obj;
    if (!parent) roots_.push_back(obj);
    if (auto kids = entry.find("children"); kids != entry.end()) Build(*kids, &obj->transform());
    return obj;
}

void LoadContext::ReadComponent(Component& component, const std::string& type, const Json& data, GameObject& obj) {
    FieldWatch watch(data);
    // BuildOne read the type before this watch existed; without this line it would be reported as
    // unread.
    FieldWatch::Touch(data, "type");
    // Ref keeps reading_ to name the object in later warnings. Restoring the old value keeps that
    // right if Read builds further objects.
    GameObject* outer = reading_;
    reading_ = &obj;
    component.Read(data, *this);
    reading_ = outer;
    for (const std::string& field : watch.Unread()) Warn(&obj, type, " has no field \"", field, "\"");
    for (const std::string& field : watch.WrongKind()) Warn(&obj, type, ": field \"", field, "\" has a value of the wrong kind");
}

bool LoadContext::IsObjectField(const std::string& key) {
    // Keep in step with the fields BuildOne and ApplyPlacement read; one missing here is reported
    // as unknown although it takes effect.
    static const char* const kFields[] = {"name", "tag", "active", "position", "rotation", "scale",
                                          "components", "children", "prefab"};
    for (const char* f : kFields)
        if (key == f) return true;
    return false;
}

std::string LoadContext::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free once it is copied. On failure
    // the raw name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    for (const char* ns : {"pellark::", "engine::"})
        for (size_t at = out.find(ns); at != std::string::npos; at = out.find(ns)) out.erase(at, std::strlen(ns));
    return out;
}

// In a scene, "A/B/C" picks the root A and looks up "B/C" below it. Roots built by this context
// are tried before the scene's other roots, and among equal names here the first built wins.
GameObject* LoadContext::FindObject(std::string_view path) const {
    if (prefab_) {
        if (!prefabRoot_) return nullptr;
        if (path.empty() || path == ".") return prefabRoot_;
        Transform* t = prefabRoot_->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    size_t slash = path.find('/');
    std::string first(path.substr(0, slash));
    GameObject* root = nullptr;
    for (GameObject* r : roots_)
        if (r->name() == first) { root = r; break; }
    if (!root) root = scene_.FindRoot(first);
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

// References are resolved first so that Awake can use them. Objects wake in build order, a parent
// before its children. built_ is kept, so a second call would wake them again.
void LoadContext::Finish() {
    for (auto& fn : deferred_) fn();
    deferred_.clear();
    for (GameObject* o : built_) World::Current().Awake(*o);
}

std::shared_ptr<Prefab> Prefab::LoadFromFile(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return nullptr;
    // With exceptions turned off, bad text gives a discarded value, which is tested next.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("scene", "bad object tree in ", file.string());
        return nullptr;
    }
    return std::make_shared<Prefab>(std::move(j), file.string());
}

}  // namespace engine
