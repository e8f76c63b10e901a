/*
 * Moves control between nested routine frames: awaiting a child gives it the parent's state and
 * jumps into it, and its end jumps back to the parent.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineState.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Kept here until Scheduler::Resume sees it after the frame suspends.
    if (state && !state->error) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (!promise.continuation) {
        // Without a continuation this is the outermost frame, and the no-op handle returns control
        // to Scheduler::Resume.
        promise.state->done = true;
        return std::noop_coroutine();
    }
    // After a failure the parent must not carry on as if the child had finished.
    if (promise.state->error) return std::noop_coroutine();
    return promise.continuation;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    return child;
}

}  // namespace engine
