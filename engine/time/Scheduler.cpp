/*
 * Runs coroutines on a virtual clock. Start resumes a routine up to its first wait, whose
 * WaitEntry registers itself in timers_ or frameWaits_; RunDue later merges both tables in order
 * and passes each due wait to Resume. BeginFrame must come before RunDue, as it sets the frame
 * number and time that decide what is due. A routine on the call stack is only marked by Stop, and
 * Resume finishes it once it suspends.
 */
#include "engine/time/Scheduler.h"

#include <string>
#include <vector>

#include "engine/time/RoutineState.h"
#include "engine/time/WaitEntry.h"

namespace engine {

Scheduler::Scheduler() : self_(std::make_shared<Scheduler*>(this)) {}

Scheduler::~Scheduler() {
    // Destroying a frame may run destructors that start or stop routines; repeat until none is
    // left.
    while (!routines_.empty()) StopAll();
}

RoutineHandle Scheduler::Start(Routine routine, const void* owner) {
    if (!routine.handle_) return {};
    auto state = std::make_unique<RoutineState>();
    // Ids start at 1, so the 0 in a default handle matches no routine.
    state->id = ++nextId_;
    state->owner = owner;
    state->scheduler = this;
    state->root = std::move(routine);
    // Must be set before the first resume: awaiters read the state from the promise to arm
    // themselves.
    state->root.handle_.promise().state = state.get();
    RoutineState* raw = state.get();
    routines_.emplace(raw->id, std::move(state));
    if (owner) byOwner_[owner].insert(raw->id);
    // Built before Resume, because a routine that returns without waiting has its state destroyed
    // there.
    RoutineHandle handle(self_, raw->id);
    Resume(raw, raw->root.handle_, logicalNow_);
    return handle;
}

void Scheduler::StopOwner(const void* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // Works on a copy, since Stop can erase from this set and remove the owner's entry.
    std::vector<uint64_t> ids(it->second.begin(), it->second.end());
    for (uint64_t id : ids) Stop(id);
}

void Scheduler::StopAll() {
    std::vector<uint64_t> ids;
    ids.reserve(routines_.size());
    for (auto& [id, state] : routines_) ids.push_back(id);
    for (uint64_t id : ids) Stop(id);
}

void Scheduler::BeginFrame(uint64_t frame, int64_t nowMicros) {
    frame_ = frame;
    now_ = nowMicros;
    logicalNow_ = nowMicros;
}

void Scheduler::RunDue() {
    // Frame waits armed before this frame are due "now"; they interleave with timers by (due, seq).
    std::vector<uint64_t> frameSeqs;
    // Waits armed during this phase carry the current frame number and stay out, so a NextFrame
    // loop advances once per frame.
    for (auto& [seq, entry] : frameWaits_)
        if (entry->frame_ < frame_) frameSeqs.push_back(seq);
    size_t next = 0;
    // A resumed routine may stop others, so each collected seq is checked again before use.
    for (;;) {
        while (next < frameSeqs.size() && !frameWaits_.count(frameSeqs[next])) ++next;
        auto timer = timers_.begin();
        bool timerDue = timer != timers_.end() && timer->first.first <= now_;
        bool frameDue = next < frameSeqs.size();
        if (!timerDue && !frameDue) break;
        // With now_ at 1000 and a frame wait of seq 3, a timer (900, 7) goes first, but a timer
        // (1000, 5) goes after it.
        if (timerDue && (!frameDue || timer->first < std::make_pair(now_, frameSeqs[next]))) {
            WaitEntry* entry = timer->second;
            // Unregistered before resuming, because the entry lives in the coroutine frame and may
            // be gone when Resume returns.
            timers_.erase(timer);
            entry->armed_ = false;
            // Passes the due time, not now_: a 1 s wait due at 1000000 but noticed at 1016000 is
            // followed by one due at 2000000.
            Resume(entry->state_, entry->handle_, entry->due_);
            continue;
        }
        WaitEntry* entry = frameWaits_.at(frameSeqs[next++]);
        if (entry->until_) {
            bool ready = false;
            try {
                ready = (*entry->until_)();
            } catch (...) {
                Fail(entry->state_, std::current_exception());
                continue;
            }
            // Stays registered under its old frame number, so it is tested again next frame.
            if (!ready) continue;
        }
        frameWaits_.erase(entry->seq_);
        entry->armed_ = false;
        Resume(entry->state_, entry->handle_, now_);
    }
    logicalNow_ = now_;
}

void Scheduler::ArmTimer(WaitEntry& entry, int64_t delayMicros) {
    entry.timer_ = true;
    // due_ and seq_ form the map key and must not change while armed; Disarm rebuilds the key from
    // them.
    entry.due_ = logicalNow_ + delayMicros;
    entry.seq_ = ++nextSeq_;
    entry.armed_ = true;
    timers_.emplace(std::make_pair(entry.due_, entry.seq_), &entry);
}

void Scheduler::ArmFrame(WaitEntry& entry) {
    entry.timer_ = false;
    entry.seq_ = ++nextSeq_;
    entry.frame_ = frame_;
    entry.armed_ = true;
    frameWaits_.emplace(entry.seq_, &entry);
}

void Scheduler::Disarm(WaitEntry& entry) {
    if (entry.timer_)
        timers_.erase(std::make_pair(entry.due_, entry.seq_));
    else
        frameWaits_.erase(entry.seq_);
    entry.armed_ = false;
}

void Scheduler::Resume(RoutineState* state, std::coroutine_handle<> handle, int64_t logicalNow) {
    // Resume nests when a routine starts another, so the caller's clock is put back afterwards.
    int64_t outer = logicalNow_;
    logicalNow_ = logicalNow;
    state->running = true;
    handle.resume();
    state->running = false;
    logicalNow_ = outer;
    if (state->error) {
        Fail(state, state->error);
        return;
    }
    if (state->done || state->stopRequested) Finish(state->id);
}

// Takes the error by value, as Finish destroys the state that held it. The handler is called last,
// when the tables are already consistent.
void Scheduler::Fail(RoutineState* state, std::exception_ptr error) {
    std::string message = "routine stopped by an exception: ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += e.what();
    } catch (...) {
        message += "(not a std::exception)";
    }
    uint64_t id = state->id;
    if (state->running)
        state->stopRequested = true;
    else
        Finish(id);
    onError_(message);
}

void Scheduler::Stop(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second->running)
        it->second->stopRequested = true;
    else
        Finish(id);
}

bool Scheduler::IsRunning(uint64_t id) const {
    auto it = routines_.find(id);
    // A routine marked to stop counts as ended although its record remains until it suspends.
    return it != routines_.end() && !it->second->stopRequested && !it->second->done;
}

void Scheduler::Finish(uint64_t id) {
    auto node = routines_.extract(id);
    if (node.empty()) return;
    if (const void* owner = node.mapped()->owner) {
        auto it = byOwner_.find(owner);
        if (it != byOwner_.end()) {
            it->second.erase(id);
            if (it->second.empty()) byOwner_.erase(it);
        }
    }
    // Out of the tables first: the frame's destructors may call back into the scheduler.
    node.mapped().reset();
}

WaitEntry::~WaitEntry() {
    if (armed_) scheduler_->Disarm(*this);
}

void WaitEntry::ArmTimer(RoutineState* state, std::coroutine_handle<> handle, int64_t delayMicros) {
    if (delayMicros <= 0) {
        ArmFrame(state, handle, nullptr);
        return;
    }
    scheduler_ = state->scheduler;
    state_ = state;
    handle_ = handle;
    scheduler_->ArmTimer(*this, delayMicros);
}

void WaitEntry::ArmFrame(RoutineState* state, std::coroutine_handle<> handle,
                         const std::function<bool()>* until) {
    scheduler_ = state->scheduler;
    state_ = state;
    handle_ = handle;
    until_ = until;
    scheduler_->ArmFrame(*this);
}

void RoutineHandle::Stop() {
    if (auto scheduler = scheduler_.lock()) (*scheduler)->Stop(id_);
}

bool RoutineHandle::IsRunning() const {
    auto scheduler = scheduler_.lock();
    return scheduler && (*scheduler)->IsRunning(id_);
}

}  // namespace engine
