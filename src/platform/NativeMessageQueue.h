#pragma once
#include <mutex>
#include <vector>

#include "platform/NativeMessage.h"

namespace platform {

// Messages from the native side wait here until the main thread takes them between frames. The
// native part posts from its own threads, hence the lock; nothing else in the game needs one.
class NativeMessageQueue {
public:
    static NativeMessageQueue& Main();

    void Post(NativeMessage message);
    // Everything posted so far, oldest first; the queue is left empty.
    std::vector<NativeMessage> TakeAll();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<NativeMessage> messages_;
};

}  // namespace platform
