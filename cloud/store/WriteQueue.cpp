#include "cloud/store/WriteQueue.h"

#include <future>
#include <vector>

#include "cloud/HttpError.h"

namespace cloud {

// thread_ is declared last, so the mutex, queue and flag exist before Loop first touches them.
WriteQueue::WriteQueue(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), thread_([this] { Loop(); }) {}

WriteQueue::~WriteQueue() {
    Finish();
}

void WriteQueue::Finish() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // A repeated call finds the thread no longer joinable, so the destructor may follow an
    // explicit Finish.
    if (thread_.joinable()) thread_.join();
}

void WriteQueue::Submit(Job job, Done done) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(job), std::move(done)});
    }
    wake_.notify_one();
}

// Must not be called from a job or completion: the writer thread would block on a future that only
// it can fulfil.
void WriteQueue::Run(Job job) {
    std::promise<void> committed;
    auto future = committed.get_future();
    Submit(std::move(job), [&committed](std::exception_ptr error, Connection&) {
        if (error) {
            committed.set_exception(error);
        } else {
            committed.set_value();
        }
    });
    future.get();
}

void WriteQueue::Loop() {
    while (true) {
        std::deque<Entry> group;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue here means stopping_ woke the wait; queued entries are drained first.
            if (queue_.empty()) return;
            while (!queue_.empty() && group.size() < kMaxGroup) {
                group.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        RunGroup(group);
    }
}

void WriteQueue::RunGroup(std::deque<Entry>& group) {
    Sqlite& sql = connection_->sql();
    TreeStore& tree = connection_->tree();
    std::vector<std::exception_ptr> outcomes(group.size());
    std::exception_ptr commitError;
    std::shared_ptr<void> released;
    try {
        sql.Run("BEGIN IMMEDIATE");
        for (size_t i = 0; i < group.size(); ++i) {
            tree.BeginJob();
            try {
                Savepoint savepoint(sql);
                group[i].job(*connection_);
                savepoint.Release();
                tree.EndJob(true);
            } catch (...) {
                tree.EndJob(false);
                outcomes[i] = std::current_exception();
            }
        }
        sql.Run("COMMIT");
        // Before any completion: an acknowledged write is what the next read sees. What the
        // cache let go is destroyed after the answers, here: handing it to another thread cost
        // more (the allocator takes memory back across threads dearly) and a thread of its own
        // took the cores from the request loops.
        released = tree.Committed();
    } catch (const std::exception& e) {
        try {
            sql.Run("ROLLBACK");
        } catch (const std::exception&) {
            // Nothing was committed either way.
        }
        tree.RolledBack();
        commitError =
            std::make_exception_ptr(HttpError(500, std::string("write failed: ") + e.what()));
    }
    for (size_t i = 0; i < group.size(); ++i) {
        if (!group[i].done) continue;
        try {
            group[i].done(commitError ? commitError : outcomes[i], *connection_);
        } catch (const std::exception&) {
            // A completion that fails must not take the writer down with it.
        }
    }
}

}  // namespace cloud
