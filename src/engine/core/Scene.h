#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: it owns its objects; the root transforms keep their sibling order here.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Transform*>& roots() const { return roots_; }
    GameObject* FindRoot(const std::string& name) const;

    GameObject& NewObject(std::string name);
    // Objects in creation order, including children; destroyed ones are removed at the end of a frame.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Transform;
    friend class World;
    friend class SceneManager;
    void Adopt(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> Release(GameObject& obj);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    bool loaded_ = false;
};

}  // namespace engine
