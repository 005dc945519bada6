#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;

// Scenes by name, loaded from the resource "scenes/NAME". Asynchronous loads and unloads are carried
// out when the world polls at the start of a frame, in the order they were asked for.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Loads a scene at once and makes it the active one (the start-up scene).
    Scene* LoadScene(const std::string& name);
    // An empty scene made by code (tests, tools); it becomes active when none is.
    Scene* CreateScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAdditiveAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetSceneByName(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return GetSceneByName(name) != nullptr; }
    // A load of the scene has been asked for and is built at the next Poll.
    bool IsLoadPending(std::string_view name) const;
    Scene* activeScene() const { return active_; }
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // Called by the world once per frame.
    void Poll();
    // Destroys every scene (end of the world).
    void Clear();

private:
    struct Pending {
        bool load;
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };
    Scene* Build(const std::string& name);
    void Unload(const std::string& name);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Pending> pending_;
    Scene* active_ = nullptr;
};

}  // namespace engine
