/*
 * Runs coroutines by polling rather than by callbacks. A wait function notes its start frame or
 * deadline when called, the co_await stores that wait in the coroutine's promise, and each later
 * tick tests it there and resumes the body once it is ready. Nested routines form a chain of child
 * handles that is ticked from the outermost one inwards.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends on its own; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine", "routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine", "routine ended by an exception");
    }
}

// Only the innermost routine of a chain is tested; when it ends, its parent resumes within the
// same tick. False means the coroutine has reached its final suspend and must not be resumed
// again.
bool Routine::TickHandle(Handle h) {
    auto& p = h.promise();
    if (p.done) return false;
    if (p.child) {
        if (TickHandle(p.child)) return true;
        // Dropped before resuming, because the awaited Routine can be destroyed as soon as the
        // parent runs on.
        p.child = {};
    } else if (!p.wait.Ready()) {
        return true;
    }
    // Reset before the resume, since the body may store its next wait here while it runs.
    p.wait = Wait{};
    h.resume();
    return !p.done;
}

bool Routine::Tick() { return handle_ && TickHandle(handle_); }

bool Wait::Ready() const {
    switch (kind) {
        case Kind::None: return true;
        // A wait made in frame 7 is ready from frame 8 on.
        case Kind::Frame: return Time::frameCount() > frame;
        case Kind::ScaledTime: return Time::timeAsDouble() >= until;
        case Kind::RealTime: return Time::realtimeSinceStartupAsDouble() >= until;
        case Kind::Predicate: return !predicate || predicate();
        case Kind::Operation: return !operation || operation->isDone();
    }
    return true;
}

WaitCondition NextFrame() {
    WaitCondition w;
    w.wait.kind = Wait::Kind::Frame;
    w.wait.frame = Time::frameCount();
    return w;
}

WaitCondition WaitForSeconds(float seconds) {
    WaitCondition w;
    w.wait.kind = Wait::Kind::ScaledTime;
    w.wait.until = Time::timeAsDouble() + seconds;
    return w;
}

WaitCondition WaitForRealSeconds(float seconds) {
    WaitCondition w;
    w.wait.kind = Wait::Kind::RealTime;
    w.wait.until = Time::realtimeSinceStartupAsDouble() + seconds;
    return w;
}

WaitCondition WaitUntil(std::function<bool()> pred) {
    WaitCondition w;
    w.wait.kind = Wait::Kind::Predicate;
    w.wait.predicate = std::move(pred);
    return w;
}

WaitCondition Await(std::shared_ptr<AsyncOperation> op) {
    WaitCondition w;
    w.wait.kind = Wait::Kind::Operation;
    w.wait.operation = std::move(op);
    return w;
}

}  // namespace engine
