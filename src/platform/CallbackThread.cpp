/*
 * Runs posted callbacks one at a time on a single owned thread, earliest due time first. Post and
 * the destructor change the shared state under the mutex and then wake Run, which checks
 * everything again after each wait.
 */
#include "platform/CallbackThread.h"

#include <algorithm>

namespace platform {

CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::Post(std::function<void()> fn, std::chrono::milliseconds delay) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::chrono::steady_clock::now() + delay, std::move(fn)});
    }
    wake_.notify_all();
}

void CallbackThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                     [](const Job& a, const Job& b) { return a.due < b.due; });
        // Waiting until the due time still lets a new Post wake the loop, so a 10 ms job posted
        // during a 100 ms wait runs first.
        if (next->due > std::chrono::steady_clock::now()) {
            wake_.wait_until(lock, next->due);
            continue;
        }
        std::function<void()> fn = std::move(next->fn);
        jobs_.erase(next);
        // The callback runs unlocked so that it can call Post itself without deadlocking.
        lock.unlock();
        fn();
        lock.lock();
    }
}

}  // namespace platform
