#pragma once
// Step-wise routines as C++20 coroutines. A component starts one with StartRoutine; the world resumes it
// once per frame, after Update, whenever the thing it waits for is ready.
//
//   Routine Sink(Ball* ball) {
//       co_await WaitForSeconds(0.1f);
//       ball->HideBall();
//   }
#include "engine/core/Coroutine.h"
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// What a routine waits for. The common waits are plain values, so resuming a thousand routines a
// frame costs no allocations.
struct Wait {
    enum class Kind { None, Frame, ScaledTime, RealTime, Predicate, Operation };
    Kind kind = Kind::None;
    long frame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    bool Ready() const;
};

class Routine {
public:
    struct promise_type {
        Wait wait;                             // what the routine waits for
        std::coroutine_handle<promise_type> child;  // a routine this one awaits
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { done = true; return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.promise().done; }

    // Runs the routine until it waits or ends. Returns true while it still has work to do.
    bool Tick();
    Handle handle() const { return handle_; }
    static bool TickHandle(Handle h);

    // Awaiting a routine runs it at once; the awaiting routine goes on when it has ended.
    bool await_ready() { Tick(); return done(); }
    void await_suspend(Handle parent) { parent.promise().child = handle_; }
    void await_resume() {}

private:
    void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_;
};

// The awaitable of every simple wait.
struct WaitCondition {
    Wait wait;
    bool await_ready() const { return wait.Ready(); }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const {}
};

// Resumes in the next frame.
WaitCondition NextFrame();
// Resumes once `seconds` of scaled game time have passed (never while the time scale is 0).
WaitCondition WaitForSeconds(float seconds);
// Resumes once `seconds` of real time have passed, whatever the time scale.
WaitCondition WaitForRealSeconds(float seconds);
// Resumes in the first frame in which `pred` holds (checked at once, then once per frame).
WaitCondition WaitUntil(std::function<bool()> pred);
// Resumes when the operation is done.
WaitCondition Await(std::shared_ptr<AsyncOperation> op);

// Lets a routine write `co_await op;` for any operation held by shared pointer.
template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op>
WaitCondition operator co_await(const std::shared_ptr<Op>& op) {
    return Await(op);
}

}  // namespace engine
