#pragma once
// The service's SQLite file: the schema, a pool of read connections and the one writer.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/store/Connection.h"
#include "cloud/store/WriteQueue.h"

namespace cloud {

class Database {
  public:
    // Opens or creates the file (WAL); a new file gets the game's starting records. A file laid
    // out for other records is rewritten into this layout.
    Database(std::string file, std::vector<IndexSpec> indexes,
             RecordLayout layout = RecordLayout::Game());

    // Runs f on a pooled read connection inside one read transaction (one snapshot).
    template <class F>
    auto Read(F&& f) {
        Lease lease(*this);
        return f(*lease.connection);
    }
    WriteQueue& writer() { return *writer_; }
    const std::vector<IndexSpec>& indexes() const { return indexes_; }
    NodeCache& cache() { return cache_; }
    const RecordLayout& layout() const { return layout_; }

    // The records a fresh database starts with: the servers on, any build allowed, an open
    // and empty mailbox.
    static json StartingRecords();

  private:
    struct Lease {
        explicit Lease(Database& db);
        ~Lease();
        Database& db;
        std::unique_ptr<Connection> connection;
    };
    std::unique_ptr<Connection> Take();
    void Give(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> Open(bool writer);

    std::string file_;
    std::vector<IndexSpec> indexes_;
    RecordLayout layout_;
    NodeCache cache_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> pool_;
    std::unique_ptr<WriteQueue> writer_;
};

}  // namespace cloud
