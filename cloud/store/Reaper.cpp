/*
 * Discard queues a reference under a brief lock, and the thread swaps the whole queue out and
 * destroys it unlocked, so slow destructors don't hold up the next Discard.
 */
#include "cloud/store/Reaper.h"

namespace cloud {

Reaper::Reaper() : thread_([this] { Loop(); }) {}

Reaper::~Reaper() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Reaper::Discard(std::shared_ptr<void> thing) {
    if (!thing) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(thing));
    }
    wake_.notify_one();
}

void Reaper::Loop() {
    while (true) {
        std::deque<std::shared_ptr<void>> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end the loop: whatever is still queued is destroyed first.
            if (queue_.empty()) return;
            batch.swap(queue_);
        }
        batch.clear();
    }
}

}  // namespace cloud
