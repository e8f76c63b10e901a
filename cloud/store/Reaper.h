#pragma once
// A thread that destroys what the writer is done with: a group's requests and the records the
// cache let go hold hundreds of parsed nodes each, and the one writer's time is the store's
// write rate.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace cloud {

class Reaper {
  public:
    Reaper();
    ~Reaper();  // destroys what is left, then ends the thread

    void Discard(std::shared_ptr<void> thing);

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<void>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace cloud
