#include "engine/store/StoreBackup.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/store/ValueSum.h"

namespace engine {

namespace {

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};

// A connection that closes itself.
class Connection {
  public:
    Connection(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* get() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// The first column of the first row of `sql`, or false when the statement fails.
bool QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    const int rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out = text ? text : "";
    }
    sqlite3_finalize(stmt);
    return ok;
}

// The rows, and those whose checksum does not match (none counted in a store of an earlier build,
// which has no checksums); false when the table cannot be read. Every value is read, so that a
// damaged value page shows up as well.
bool CountRows(sqlite3* db, int64_t& rows, int64_t& mismatched) {
    const char* sql =
        HasValueSums(db)
            ? "SELECT count(*), count(*) FILTER (WHERE sum IS NOT prefs_sum(key, type, value))"
              " FROM prefs"
            : "SELECT count(*), 0 FROM prefs WHERE length(value) >= 0";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    const bool ok = sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) {
        rows = sqlite3_column_int64(stmt, 0);
        mismatched = sqlite3_column_int64(stmt, 1);
    }
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace

StoreHealth CheckStore(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return StoreHealth::Missing;
    // Read-write, so that a journal left by a killed run is rolled into the file first.
    Connection db(path, SQLITE_OPEN_READWRITE);
    if (!db.get()) return StoreHealth::Damaged;
    std::string verdict;
    if (!QueryText(db.get(), "PRAGMA quick_check", verdict) || verdict != "ok")
        return StoreHealth::Damaged;
    int64_t rows = 0, mismatched = 0;
    if (!RegisterValueSum(db.get()) || !CountRows(db.get(), rows, mismatched) || mismatched > 0)
        return StoreHealth::Damaged;
    return rows == 0 ? StoreHealth::Empty : StoreHealth::Sound;
}

bool CopyStore(const std::string& from, const std::string& to) {
    const std::string temp = to + ".tmp";
    std::error_code ec;
    std::filesystem::remove(temp, ec);  // left by a copy that was cut off
    bool ok = false;
    {
        Connection source(from, SQLITE_OPEN_READONLY);
        Connection target(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (source.get() && target.get()) {
            if (sqlite3_backup* copy =
                    sqlite3_backup_init(target.get(), "main", source.get(), "main")) {
                ok = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
                ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
            }
        }
    }
    if (ok) std::filesystem::rename(temp, to, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void MoveStoreAside(const std::string& path, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(path, to, ec);
    for (const char* suffix : kJournalSuffixes) {
        std::filesystem::remove(to + suffix, ec);
        std::filesystem::rename(path + suffix, to + suffix, ec);
    }
}

}  // namespace engine
