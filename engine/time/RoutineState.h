#pragma once

#include <cstdint>
#include <exception>

#include "engine/time/Routine.h"

namespace engine {

class Scheduler;

// The scheduler's record of one started routine; shared by the routine's nested frames.
struct RoutineState {
    uint64_t id = 0;
    const void* owner = nullptr;  // usually the Component that started it
    Scheduler* scheduler = nullptr;
    Routine root;
    bool running = false;        // on the call stack right now: destruction must wait
    bool stopRequested = false;  // ends at its next suspension
    bool done = false;           // the outermost frame returned
    std::exception_ptr error;    // thrown out of some frame; reported once, then the routine ends
};

}  // namespace engine
