#pragma once

#include <cmath>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/time/RoutineHandle.h"
#include "engine/time/WaitEntry.h"

namespace engine {

struct RoutineState;

// The return type of every routine (`...Cor`): a lazily started C++20 coroutine. Hand it to
// Component::StartRoutine (or Scheduler::Start), or `co_await` it from another routine to run it
// to completion there. A Routine that is never started is destroyed unrun.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;         // set when started or awaited
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void
        unhandled_exception() noexcept;  // recorded; the scheduler reports it and ends the routine
    };

    // `co_await child()` inside a routine: runs the child within the same routine (same stop
    // handle, same owner) and continues when it returns.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

  private:
    friend class Scheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Seconds to the scheduler's virtual microseconds.
inline int64_t SecondsToMicros(double seconds) {
    return std::llround(seconds * 1e6);
}

struct WaitSecondsAwaiter {
    int64_t micros;
    WaitEntry entry;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { entry.ArmTimer(h.promise().state, h, micros); }
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    WaitEntry entry;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { entry.ArmFrame(h.promise().state, h, nullptr); }
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    std::function<bool()> until;
    WaitEntry entry;
    bool await_ready() const { return until(); }  // already true: no frame is lost
    void await_suspend(Routine::Handle h) { entry.ArmFrame(h.promise().state, h, &until); }
    void await_resume() const noexcept {}
};

// Game-time wait. Consecutive waits add up without drift: a wait counts from the moment the
// previous one fell due, not from the frame that noticed it, so a 1 s loop ticks exactly once per
// second of game time at any frame rate. A wait of 0 (or less) lasts until the next frame.
inline WaitSecondsAwaiter Wait(float seconds) {
    return {SecondsToMicros(seconds), {}};
}
// Resumes in the routine phase of the next frame.
inline NextFrameAwaiter NextFrame() {
    return {};
}
// Resumes on the first routine phase in which `until` is true (checked at once, then every frame).
inline WaitUntilAwaiter WaitUntil(std::function<bool()> until) {
    return {std::move(until), {}};
}

}  // namespace engine
