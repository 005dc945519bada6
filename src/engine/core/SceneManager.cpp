/*
 * Turns scene names into live Scene objects and keeps track of which one is active. LoadScene
 * builds at once, while the asynchronous calls only queue a job that Poll later carries out before
 * completing its operation. Unloading goes through the current World's destroy queue, so a world
 * must exist whenever a scene is unloaded.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/LiveSet.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace engine {

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

Scene* SceneManager::Build(const std::string& name) {
    auto data = Resources::Load<Prefab>("scenes/" + name);
    if (!data) {
        Log::Warning("scene", "scene \"", name, "\" not found");
        return nullptr;
    }
    // Listed before its objects are built, so a lookup by name finds it during the build; loaded_
    // is set before Finish.
    scenes_.push_back(std::make_unique<Scene>(name));
    LiveSet::Changed();
    Scene* scene = scenes_.back().get();
    // A further scene leaves the active one alone; LoadScene overrides this afterwards.
    if (!active_) active_ = scene;
    LoadContext ctx(*scene, false, data->source());
    if (auto objs = data->root().find("objects"); objs != data->root().end()) ctx.Build(*objs, nullptr);
    scene->loaded_ = true;
    ctx.Finish();
    return scene;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    LiveSet::Changed();
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    if (!active_) active_ = scene;
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name) {
    Scene* s = Build(name);
    if (s) active_ = s;
    return s;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAdditiveAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({true, name, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({false, name, op});
    return op;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void SceneManager::Unload(const std::string& name) {
    Scene* s = GetSceneByName(name);
    if (!s) return;
    World& w = World::Current();
    // Iterates over a copy, and flushes while the scene is still listed, because the flush
    // releases objects through their scene and edits its root list.
    for (Transform* root : std::vector<Transform*>(s->roots())) w.QueueDestroy(&root->gameObject());
    w.FlushDestroyQueue();
    // Searched after the flush, as OnDestroy callbacks run in it and could change the list.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == s; });
    scenes_.erase(it);
    LiveSet::Changed();
    if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// Jobs that Poll is carrying out no longer count, as they have left the queue.
bool SceneManager::IsLoadPending(std::string_view name) const {
    for (const Pending& p : pending_)
        if (p.load && p.name == name) return true;
    return false;
}

void SceneManager::Poll() {
    // Moved out first, so requests made while a job runs wait for the next Poll.
    auto jobs = std::move(pending_);
    pending_.clear();
    for (auto& job : jobs) {
        if (job.load) Build(job.name);
        else Unload(job.name);
        job.op->Complete();
    }
}

// Each pass removes one scene, even among equal names, so the loop ends.
void SceneManager::Clear() {
    while (!scenes_.empty()) Unload(scenes_.back()->name());
    active_ = nullptr;
}

}  // namespace engine
