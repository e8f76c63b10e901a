/*
 * Collects tasks under a lock and runs them in batches on the thread that drains. A task that
 * throws is reported and the rest still run.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short, and tasks run without it, so a task may call Post without
        // deadlock.
        batch.swap(pending_);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            onError_(std::string("posted task threw: ") + e.what());
        } catch (...) {
            onError_("posted task threw a non-standard exception");
        }
    }
}

}  // namespace engine
