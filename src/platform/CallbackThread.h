#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A thread that runs callbacks after a delay, the way an SDK answers from its own thread. Callbacks
// still waiting when it goes are dropped.
class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> fn, std::chrono::milliseconds delay = std::chrono::milliseconds(0));

private:
    struct Job {
        std::chrono::steady_clock::time_point due;
        std::function<void()> fn;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
