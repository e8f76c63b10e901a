#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Scheduler;
struct RoutineState;

// One pending wait of a routine. It lives inside the coroutine frame (as part of the awaiter) and
// is registered with the scheduler while armed, so destroying a suspended routine unregisters its
// wait by itself: no dangling timers.
class WaitEntry {
  public:
    WaitEntry() = default;
    WaitEntry(const WaitEntry&) = delete;
    WaitEntry& operator=(const WaitEntry&) = delete;
    ~WaitEntry();

    // Resume `handle` once the routine's clock is `delayMicros` further on; a delay that rounds
    // to nothing waits for the next frame instead (a zero wait must never spin within a frame).
    void ArmTimer(RoutineState* state, std::coroutine_handle<> handle, int64_t delayMicros);
    // Resume `handle` on a later frame, once `until` (if given) returns true.
    void ArmFrame(RoutineState* state, std::coroutine_handle<> handle,
                  const std::function<bool()>* until);

  private:
    friend class Scheduler;
    Scheduler* scheduler_ = nullptr;
    RoutineState* state_ = nullptr;
    std::coroutine_handle<> handle_;
    const std::function<bool()>* until_ = nullptr;
    int64_t due_ = 0;     // timers: virtual microseconds
    uint64_t seq_ = 0;    // order among waits due at the same moment
    uint64_t frame_ = 0;  // frame waits: the frame that armed it
    bool armed_ = false;
    bool timer_ = false;
};

}  // namespace engine
