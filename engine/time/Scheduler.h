#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/ErrorHandler.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace engine {

struct RoutineState;
class WaitEntry;

// Owns the running routines and resumes them on a virtual clock. Waits that fall due in the same
// frame resume in (due time, sequence number) order, never by address, so a run is the same every
// time. A routine that throws is reported through the error handler and ended; the loop goes on.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();  // destroys every routine that is still running
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine: it runs at once up to its first wait. `owner` groups routines for
    // StopOwner (a Component passes itself).
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    void StopOwner(const void* owner);
    void StopAll();

    // The scene's clock, set at the start of every frame.
    void BeginFrame(uint64_t frame, int64_t nowMicros);
    // The routine phase of a frame: resumes every wait that is due, including waits armed during
    // this phase that already fall due (catch-up after a long frame).
    void RunDue();

    // The clock a new wait counts from: inside RunDue the due time of the wait just resumed,
    // otherwise the frame's time.
    int64_t nowMicros() const { return logicalNow_; }
    size_t runningCount() const { return routines_.size(); }
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  private:
    friend class WaitEntry;
    friend class RoutineHandle;

    void ArmTimer(WaitEntry& entry, int64_t delayMicros);
    void ArmFrame(WaitEntry& entry);
    void Disarm(WaitEntry& entry);
    void Resume(RoutineState* state, std::coroutine_handle<> handle, int64_t logicalNow);
    void Fail(RoutineState* state, std::exception_ptr error);
    void Stop(uint64_t id);
    bool IsRunning(uint64_t id) const;
    void Finish(uint64_t id);

    std::shared_ptr<Scheduler*> self_;  // handles hold a weak_ptr to tell when we are gone
    std::map<uint64_t, std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<const void*, std::set<uint64_t>> byOwner_;
    std::map<std::pair<int64_t, uint64_t>, WaitEntry*> timers_;  // (due, seq)
    std::map<uint64_t, WaitEntry*> frameWaits_;                  // seq
    uint64_t nextId_ = 0;
    uint64_t nextSeq_ = 0;
    uint64_t frame_ = 0;
    int64_t now_ = 0;
    int64_t logicalNow_ = 0;
    ErrorHandler onError_ = ReportToStderr;
};

}  // namespace engine
