#pragma once
// The one writer: jobs from every connection wait here and run on one thread, many to a
// transaction, so one disk sync acknowledges a whole group of writes.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "cloud/store/Connection.h"

namespace cloud {

class WriteQueue {
  public:
    // Runs inside the group's transaction; throwing undoes only this job.
    using Job = std::function<void(Connection&)>;
    // Called on the writer thread after the commit, in submission order: nullptr when the job's
    // writes are on disk, else why they are not. The connection sees the committed tree.
    using Done = std::function<void(std::exception_ptr, Connection&)>;

    static constexpr size_t kMaxGroup = 512;

    explicit WriteQueue(std::unique_ptr<Connection> connection);
    ~WriteQueue();  // Finish()

    // Runs the jobs already queued, then stops the writer thread; later submissions are lost.
    void Finish();

    void Submit(Job job, Done done);
    // Runs a job and waits for its commit; rethrows its failure.
    void Run(Job job);

  private:
    struct Entry {
        Job job;
        Done done;
    };
    void Loop();
    void RunGroup(std::deque<Entry>& group);

    std::unique_ptr<Connection> connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace cloud
