/*
 * Passes native messages between threads through one locked list.
 */
#include "platform/NativeMessageQueue.h"

#include <utility>

namespace platform {

NativeMessageQueue& NativeMessageQueue::Main() {
    static NativeMessageQueue queue;
    return queue;
}

void NativeMessageQueue::Post(NativeMessage message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<NativeMessage> NativeMessageQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    // Swapping the list out lets handlers run without the lock, so they can Post without deadlock.
    return std::exchange(messages_, {});
}

void NativeMessageQueue::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace platform
