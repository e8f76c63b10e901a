#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/ErrorHandler.h"

namespace engine {

// Hands work from other threads (the http worker) to the main thread, which runs it at the start
// of the next frame. This is how completions touch game state without data races.
class MainThreadQueue {
  public:
    void Post(std::function<void()> fn);  // any thread
    // Main thread: runs everything posted so far, in order. Work posted while draining waits for
    // the next drain, so a task that re-posts itself cannot stall the frame.
    void Drain();
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    ErrorHandler onError_ = ReportToStderr;
};

}  // namespace engine
