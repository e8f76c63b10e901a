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

Database::Database(std::string file, std::vector<IndexSpec> indexes, RecordLayout layout)
    : file_(std::move(file)), indexes_(std::move(indexes)), layout_(std::move(layout)) {
    bool fresh = true;
    {
        Sqlite setup(file_);
        setup.Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        setup.Exec("BEGIN IMMEDIATE");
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
    }
    auto writer = Open(true);
    Sqlite& sql = writer->sql();
    sql.Run("BEGIN IMMEDIATE");
    if (fresh) {
        json start = StartingRecords();
        for (const auto& [key, value] : start.items()) {
            writer->tree().Put(TreePath::Parse(key), JsonTree::Normalize(value, 1));
        }
    }
    Statement& readLayout = sql.Cached("SELECT v FROM meta WHERE k = 'records'");
    std::string stored = readLayout.Step() ? readLayout.ColumnText(0) : std::string();
    readLayout.Reset();
    if (stored != layout_.Signature()) {
        if (!fresh) writer->tree().Relayout();
        sql.Cached("INSERT OR REPLACE INTO meta(k, v) VALUES('records', ?1)")
            .Bind(1, layout_.Signature())
            .Run();
    }
    writer->index().Reconcile();
    sql.Run("COMMIT");
    writer->tree().Committed();
    writer_ = std::make_unique<WriteQueue>(std::move(writer));
}

std::unique_ptr<Connection> Database::Open(bool writer) {
    return std::make_unique<Connection>(file_, indexes_, layout_, cache_, writer);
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
    return Open(false);
}

void Database::Give(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(poolMutex_);
    pool_.push_back(std::move(connection));
}

Database::Lease::Lease(Database& db) : db(db), connection(db.Take()) {
    connection->tree().BeginRead();
    connection->sql().Run("BEGIN");
}

Database::Lease::~Lease() {
    try {
        connection->sql().Run("COMMIT");
        db.Give(std::move(connection));
    } catch (const std::exception&) {
        // A connection that cannot end its read is dropped rather than reused.
    }
}

}  // namespace cloud
