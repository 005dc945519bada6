#pragma once
// A pointer to a component or object that knows when its target was destroyed.
// Used across scenes, where the target may go with an unloaded scene.
#include <memory>

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Reset(target); }
    void Reset(T* target = nullptr) {
        ptr_ = target;
        alive_ = target ? target->LifeToken() : std::weak_ptr<void>();
    }
    T* get() const { return (ptr_ && !alive_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace engine
