#include "engine/core/Routine.h"

#include <cstdio>
#include <exception>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends on its own; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine ended by an exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine ended by an exception\n");
    }
}

bool Routine::TickHandle(Handle h) {
    auto& p = h.promise();
    if (p.done) return false;
    if (p.child) {
        if (TickHandle(p.child)) return true;
        p.child = {};
    } else if (p.ready && !p.ready()) {
        return true;
    }
    p.ready = nullptr;
    h.resume();
    return !p.done;
}

bool Routine::Tick() { return handle_ && TickHandle(handle_); }

WaitCondition NextFrame() {
    long frame = World::Current().frameCount();
    return {[frame] { return World::Current().frameCount() > frame; }};
}

WaitCondition WaitForSeconds(float seconds) {
    double until = Time::timeAsDouble() + seconds;
    return {[until] { return Time::timeAsDouble() >= until; }};
}

WaitCondition WaitForRealSeconds(float seconds) {
    double until = Time::realtimeSinceStartupAsDouble() + seconds;
    return {[until] { return Time::realtimeSinceStartupAsDouble() >= until; }};
}

WaitCondition WaitUntil(std::function<bool()> pred) { return {std::move(pred)}; }

WaitCondition Await(std::shared_ptr<AsyncOperation> op) {
    return {[op] { return !op || op->isDone(); }};
}

}  // namespace engine
