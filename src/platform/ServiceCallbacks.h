#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Completions of the outside services (sign-in, scores, saved games, share dialogs) wait here until the
// main thread runs them at the start of a later frame, in the order they were posted. An SDK may post
// from a thread of its own, hence the lock.
class ServiceCallbacks {
public:
    static ServiceCallbacks& Main();

    void Post(std::function<void()> fn);
    // Runs what was posted before this call; what those post in turn waits for the next frame.
    void RunAll();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
