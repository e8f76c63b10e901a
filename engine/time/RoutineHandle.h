#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Scheduler;

// Names one started routine. Copyable and safe to keep past the routine's end or the scheduler's
// destruction: it then simply reports "not running".
class RoutineHandle {
  public:
    RoutineHandle() = default;

    void Stop();  // ends the routine (a routine stopping itself ends at its next wait)
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const { return id_ == other.id_; }

  private:
    friend class Scheduler;
    RoutineHandle(std::weak_ptr<Scheduler*> scheduler, uint64_t id)
        : scheduler_(std::move(scheduler)), id_(id) {}

    std::weak_ptr<Scheduler*> scheduler_;
    uint64_t id_ = 0;
};

}  // namespace engine
