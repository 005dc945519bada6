#pragma once
namespace engine {

// Something that finishes over later frames: a scene load, a resource load, a web request.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void Complete() { done_ = true; }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

}  // namespace engine
