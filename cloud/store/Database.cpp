#include "cloud/store/Database.h"

#include "cloud/admin/AuditTrail.h"
#include "cloud/auth/AccountStore.h"
#include "cloud/chat/ChatLog.h"

namespace cloud {

json Database::StartingRecords() {
    return json::parse(R"({
        "server": {"onoff": true, "version": 0, "notice": [""]},
        "list": {"postMail": {"postInfo": {"onoff": true, "name": ["", ""]}}}
    })");
}

Database::Database(std::string file, std::vector<IndexSpec> indexes)
    : file_(std::move(file)), indexes_(std::move(indexes)) {
    {
        Sqlite setup(file_);
        setup.Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        setup.Exec("BEGIN IMMEDIATE");
        bool fresh = true;
        {
            Statement tables =
                setup.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'node'");
            fresh = !tables.Step();
            tables.Reset();
        }
        TreeStore::CreateSchema(setup);
        TreeIndex::CreateSchema(setup);
        AccountStore::CreateSchema(setup);
        ChatLog::CreateSchema(setup);
        AuditTrail::CreateSchema(setup);
        setup.Exec("COMMIT");
        auto writer = std::make_unique<Connection>(file_, indexes_, true);
        writer->sql().Exec("BEGIN IMMEDIATE");
        if (fresh) {
            json start = StartingRecords();
            for (const auto& [key, value] : start.items()) {
                TreePath path = TreePath::Parse(key);
                writer->tree().Put(path, JsonTree::Normalize(value, 1));
            }
        }
        writer->index().Reconcile();
        writer->sql().Exec("COMMIT");
        writer_ = std::make_unique<WriteQueue>(std::move(writer));
    }
}

std::unique_ptr<Connection> Database::Take() {
    {
        std::lock_guard lock(poolMutex_);
        if (!pool_.empty()) {
            auto connection = std::move(pool_.back());
            pool_.pop_back();
            return connection;
        }
    }
    return std::make_unique<Connection>(file_, indexes_, false);
}

void Database::Give(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(poolMutex_);
    pool_.push_back(std::move(connection));
}

Database::Lease::Lease(Database& db) : db(db), connection(db.Take()) {
    connection->sql().Exec("BEGIN");
}

Database::Lease::~Lease() {
    try {
        connection->sql().Exec("COMMIT");
        db.Give(std::move(connection));
    } catch (const std::exception&) {
        // A connection that cannot end its read is dropped rather than reused.
    }
}

}  // namespace cloud
