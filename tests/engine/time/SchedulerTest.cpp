/*
 * Runs coroutine routines on a clock the tests move by hand, and checks when each one resumes, in
 * what order, and how it ends. Start runs a routine up to its first suspension; after that it
 * moves on during a frame, once its wait is due. The routines write to a log, a flag or a counter,
 * which the test reads between frames. Endings come by handle, by owner, by exception, and by the
 * scheduler's own destruction.
 */
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Drives a scheduler by hand: each Frame advances the clock and runs the routine phase.
class SchedulerTest : public ::testing::Test {
  protected:
    // The clock must be set before RunDue, which resumes what is due by then. Time adds up in
    // whole microseconds, so small frames do not drift, and the first frame has number 1.
    void Frame(double seconds) {
        now_ += SecondsToMicros(seconds);
        scheduler_.BeginFrame(++frame_, now_);
        scheduler_.RunDue();
    }

    Scheduler scheduler_;
    std::vector<std::string> log_;
    uint64_t frame_ = 0;
    int64_t now_ = 0;
};

// The name is taken by value so that the coroutine frame holds its own copy across the wait; the
// log is a reference and must outlive the routine.
Routine Tagged(std::vector<std::string>& log, std::string name, float wait) {
    co_await Wait(wait);
    log.push_back(name);
}

TEST_F(SchedulerTest, StartRunsToFirstWaitAtOnce) {
    bool before = false, after = false;
    // The lambda is kept in a variable because its coroutine reads the captures through the lambda
    // object, which must still exist when the routine resumes.
    auto r = [&]() -> Routine {
        before = true;
        co_await Wait(1);
        after = true;
    };
    RoutineHandle h = scheduler_.Start(r());
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    EXPECT_TRUE(h.IsRunning());
    Frame(0.999);
    EXPECT_FALSE(after);
    Frame(0.001);
    EXPECT_TRUE(after);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler_.runningCount(), 0u);
}

// The starts are out of order: due times 0.5, 0.2, 0.2, 0.1 must come out as 0.1, 0.2, 0.2, 0.5,
// the tie going to the one started first.
TEST_F(SchedulerTest, DueWaitsResumeByDueTimeThenStartOrder) {
    scheduler_.Start(Tagged(log_, "c-late", 0.5f));
    scheduler_.Start(Tagged(log_, "a-same", 0.2f));
    scheduler_.Start(Tagged(log_, "b-same", 0.2f));
    scheduler_.Start(Tagged(log_, "d-first", 0.1f));
    Frame(1.0);  // all due in one frame
    EXPECT_EQ(log_, (std::vector<std::string>{"d-first", "a-same", "b-same", "c-late"}));
}

TEST_F(SchedulerTest, NextFrameResumesOnTheFollowingFrameOnly) {
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    scheduler_.Start(r());
    EXPECT_EQ(steps, 1);
    Frame(0.016);
    EXPECT_EQ(steps, 2);
    Frame(0.016);
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulerTest, ZeroWaitLastsOneFrameAndNeverSpins) {
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await Wait(0);
        }
    };
    scheduler_.Start(r());
    // A whole second passes, yet the count goes just from 1 to 2: a zero wait must end the
    // routine's turn, or this loop would never hand control back.
    Frame(1.0);
    EXPECT_EQ(steps, 2);
}

TEST_F(SchedulerTest, WaitUntilChecksAtOnceThenEachFrame) {
    bool flag = true;
    int passed = 0;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        ++passed;
        // Cleared here so that the second WaitUntil finds it false and has to keep checking over
        // the next frames.
        flag = false;
        co_await WaitUntil([&] { return flag; });
        ++passed;
    };
    scheduler_.Start(r());
    EXPECT_EQ(passed, 1);  // already true: no frame lost
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(passed, 1);
    flag = true;
    Frame(0.1);
    EXPECT_EQ(passed, 2);
}

TEST_F(SchedulerTest, NestedRoutineRunsToCompletionInsideParent) {
    auto child = [&](std::string name) -> Routine {
        log_.push_back(name + " start");
        co_await Wait(1);
        log_.push_back(name + " end");
    };
    auto parent = [&]() -> Routine {
        log_.push_back("parent start");
        co_await child("inner");
        log_.push_back("parent after child");
        co_await Wait(1);
        log_.push_back("parent end");
    };
    RoutineHandle h = scheduler_.Start(parent());
    EXPECT_EQ(log_, (std::vector<std::string>{"parent start", "inner start"}));
    // The child's end and the parent's next step fall in the same frame; the parent's own wait
    // then runs from 1 s to 2 s.
    Frame(1);
    EXPECT_EQ(log_.back(), "parent after child");
    EXPECT_TRUE(h.IsRunning());
    Frame(1);
    EXPECT_EQ(log_.back(), "parent end");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(SchedulerTest, StoppingParentDestroysNestedChildAndItsWait) {
    bool childResumed = false;
    auto child = [&]() -> Routine {
        co_await Wait(1);
        childResumed = true;
    };
    auto parent = [&]() -> Routine { co_await child(); };
    RoutineHandle h = scheduler_.Start(parent());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler_.runningCount(), 0u);
    Frame(2);
    EXPECT_FALSE(childResumed);
}

TEST_F(SchedulerTest, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle self;
    int steps = 0;
    auto r = [&]() -> Routine {
        // This wait lets Start return and self be assigned before Stop is called on it; without it
        // the handle would still be empty.
        co_await Wait(1);
        self.Stop();
        ++steps;  // still runs: the stop takes effect at the next suspension
        co_await Wait(1);
        ++steps;
    };
    self = scheduler_.Start(r());
    Frame(1);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(self.IsRunning());
    Frame(5);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(scheduler_.runningCount(), 0u);
}

TEST_F(SchedulerTest, RoutineStoppingAnotherDueInTheSameFrame) {
    RoutineHandle victim = scheduler_.Start(Tagged(log_, "victim", 0.5f));
    auto killer = [&]() -> Routine {
        co_await Wait(0.2f);
        victim.Stop();
        log_.push_back("killer");
    };
    scheduler_.Start(killer());
    // Both waits, at 0.2 s and 0.5 s, are due in this frame, so the stop has to cancel one whose
    // time has already come.
    Frame(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"killer"}));
}

TEST_F(SchedulerTest, RoutineStartedDuringPhaseCountsFromResumeTime) {
    auto starter = [&]() -> Routine {
        co_await Wait(1);
        scheduler_.Start(Tagged(log_, "spawned", 0.5f));
        log_.push_back("starter");
    };
    scheduler_.Start(starter());
    Frame(1.25);  // the spawned wait counts from 1.0 and is due at 1.5
    EXPECT_EQ(log_, (std::vector<std::string>{"starter"}));
    // Now at 1.5 s. Counted from the end of the first frame, the wait would be due at 1.75 s and
    // "spawned" would be missing.
    Frame(0.25);
    EXPECT_EQ(log_, (std::vector<std::string>{"starter", "spawned"}));
}

TEST_F(SchedulerTest, LongFrameCatchesUpEveryTick) {
    int ticks = 0;
    auto loop = [&]() -> Routine {
        for (;;) {
            co_await Wait(1);
            ++ticks;
        }
    };
    scheduler_.Start(loop());
    // Each new wait counts from the last due time, so ticks fall at 1, 2 and so on up to 10 s; the
    // 0.5 s left over is kept and helps make the eleventh.
    Frame(10.5);
    EXPECT_EQ(ticks, 10);
    Frame(0.5);
    EXPECT_EQ(ticks, 11);
}

TEST_F(SchedulerTest, StopOwnerStopsOnlyThatOwnersRoutines) {
    int a = 0, b = 0;
    RoutineHandle ha = scheduler_.Start(Tagged(log_, "a", 1), &a);
    RoutineHandle hb = scheduler_.Start(Tagged(log_, "b", 1), &b);
    scheduler_.StopOwner(&a);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(hb.IsRunning());
    Frame(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b"}));
}

TEST_F(SchedulerTest, ExceptionIsReportedAndEndsOnlyThatRoutine) {
    std::vector<std::string> errors;
    scheduler_.SetErrorHandler([&](std::string_view m) { errors.emplace_back(m); });
    auto thrower = [&]() -> Routine {
        co_await Wait(1);
        throw std::runtime_error("bad floor");
    };
    auto nestedThrower = [&]() -> Routine {
        co_await thrower();
        log_.push_back("must not continue");
    };
    auto predicateThrower = [&]() -> Routine {
        co_await WaitUntil([&] {
            // Start checks the predicate at once, while frame_ is still 0, so the throw comes in
            // the first Frame, which raises frame_ before the run.
            if (frame_ > 0) throw std::logic_error("bad predicate");
            return false;
        });
    };
    RoutineHandle h1 = scheduler_.Start(thrower());
    RoutineHandle h2 = scheduler_.Start(nestedThrower());
    RoutineHandle h3 = scheduler_.Start(predicateThrower());
    scheduler_.Start(Tagged(log_, "survivor", 2));
    Frame(1);
    Frame(1);
    // Three errors, not four: an exception from the nested child passes through its parent and is
    // reported once.
    ASSERT_EQ(errors.size(), 3u);
    // Same due time: the timers were armed before the predicate's wait.
    EXPECT_NE(errors[0].find("bad floor"), std::string::npos);
    EXPECT_NE(errors[1].find("bad floor"), std::string::npos);
    EXPECT_NE(errors[2].find("bad predicate"), std::string::npos);
    EXPECT_FALSE(h1.IsRunning());
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_FALSE(h3.IsRunning());
    EXPECT_EQ(log_, (std::vector<std::string>{"survivor"}));
}

TEST(SchedulerLifetimeTest, HandleOutlivesSchedulerAndFramesAreDestroyed) {
    RoutineHandle h;
    bool destroyed = false;
    // Lives in the coroutine frame, so its destructor shows that the suspended frame was destroyed
    // along with the scheduler.
    struct Flag {
        bool* set;
        ~Flag() { *set = true; }
    };
    {
        Scheduler s;
        auto r = [](bool* d) -> Routine {
            Flag f{d};
            co_await Wait(100);
        };
        h = s.Start(r(&destroyed));
        EXPECT_TRUE(h.IsRunning());
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.IsRunning());
    h.Stop();  // harmless
    RoutineHandle empty;
    EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace engine
