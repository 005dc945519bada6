/*
 * Queues callbacks under a mutex and runs them in batches.
 */
#include "platform/ServiceCallbacks.h"

#include <utility>

namespace platform {

ServiceCallbacks& ServiceCallbacks::Main() {
    static ServiceCallbacks callbacks;
    return callbacks;
}

void ServiceCallbacks::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void ServiceCallbacks::RunAll() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch out first lets callbacks run without the lock; one that posts again
        // would otherwise deadlock.
        now = std::exchange(pending_, {});
    }
    for (auto& fn : now) fn();
}

void ServiceCallbacks::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace platform
