#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace test {

// A main-thread queue for the http tests: Post from any thread, Drain on the test's thread.
class TestQueue {
  public:
    void Post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(fn));
    }
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(items_);
        }
        for (auto& fn : batch) fn();
    }
    // Drains until done() holds or the time is up; returns done().
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Drain();
        return done();
    }
    auto Poster() {
        return [this](std::function<void()> fn) { Post(std::move(fn)); };
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace test
