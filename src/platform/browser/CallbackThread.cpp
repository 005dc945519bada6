#include "platform/CallbackThread.h"

#include <emscripten.h>

#include <cstdint>
#include <map>
#include <memory>

namespace platform {
namespace {
// The callback threads still there, each with the number it was made under, so that a callback due
// after its thread has gone (or after another was made at the same address) is dropped.
std::map<const CallbackThread*, std::uint64_t>& Live() {
    static std::map<const CallbackThread*, std::uint64_t> live;
    return live;
}
std::uint64_t gMade = 0;

struct Due {
    const CallbackThread* owner;
    std::uint64_t made;
    std::function<void()> fn;
};

void RunDue(void* arg) {
    std::unique_ptr<Due> due(static_cast<Due*>(arg));
    auto it = Live().find(due->owner);
    if (it != Live().end() && it->second == due->made) due->fn();
}
}  // namespace

// A browser gives the game no threads: a callback runs on the page's thread once its delay is over,
// between frames, where an SDK's answer would arrive too.
CallbackThread::CallbackThread() { Live()[this] = ++gMade; }

CallbackThread::~CallbackThread() { Live().erase(this); }

void CallbackThread::Post(std::function<void()> fn, std::chrono::milliseconds delay) {
    auto* due = new Due{this, Live()[this], std::move(fn)};
    emscripten_async_call(&RunDue, due, static_cast<int>(delay.count()));
}

}  // namespace platform
