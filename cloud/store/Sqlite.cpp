/*
 * Statement owns one prepared statement and Sqlite owns the connection with a map of statements
 * keyed by their SQL text. A caller binds, steps through the rows and resets; Run does the last
 * two for statements without rows. Savepoint runs its commands through the same cache and undoes
 * its block unless Release was reached. Failing calls end in a thrown SqliteError, except in
 * Savepoint's destructor.
 */
#include "cloud/store/Sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace cloud {

namespace {
[[noreturn]] void Fail(sqlite3* db, int rc, std::string_view what) {
    std::string message(what);
    message += ": ";
    // The connection's own message is more specific; the text for the bare code serves when there
    // is no connection.
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw SqliteError(message);
}
}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void Statement::Check(int rc) const {
    if (rc != SQLITE_OK) Fail(db_, rc, "bind");
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so a temporary string may be
    // bound.
    Check(
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    Check(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(stmt_, index, value));
    return *this;
}

Statement& Statement::BindNull(int index) {
    Check(sqlite3_bind_null(stmt_, index));
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        // The reset ends the run, so the statement can be bound again, but the old bindings stay
        // until Reset clears them.
        sqlite3_reset(stmt_);
        return false;
    }
    sqlite3_reset(stmt_);
    Fail(db_, rc, "step");
}

void Statement::Run() {
    while (Step()) {
    }
    Reset();
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}
int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}
double Statement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::ColumnText(int column) const {
    return std::string(ColumnView(column));
}

std::string_view Statement::ColumnView(int column) const {
    // The blob call comes before the size, since it may convert the value and so change its
    // length. It returns null for NULL and for an empty value; both become an empty view.
    const void* data = sqlite3_column_blob(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    if (!data) return {};
    return {static_cast<const char*>(data), static_cast<size_t>(size)};
}

Sqlite::Sqlite(const std::string& path, bool readOnly) {
    // Each connection is used by one thread at a time, and the memory statistics would put a
    // global lock on every allocation.
    static const bool configured = [] {
        // SQLite takes these settings only before it is initialised, so they are made once per
        // process, ahead of the first open.
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
    int flags = SQLITE_OPEN_NOMUTEX |
                (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = "open " + path + ": " + sqlite3_errstr(rc);
        // A failed open can still leave a handle behind. It is closed here because the destructor
        // does not run when the constructor throws.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 10000);
}

Sqlite::~Sqlite() {
    // Members are destroyed only after this body, so the cached statements must be finalised by
    // hand before the connection closes.
    statements_.clear();
    sqlite3_close_v2(db_);
}

Statement& Sqlite::Cached(const std::string& sql) {
    auto found = statements_.find(sql);
    // Map references stay valid as entries are added, so the result can be kept. Equal SQL shares
    // one statement: a caller must finish with its rows before the same text is run again.
    if (found == statements_.end()) found = statements_.emplace(sql, Prepare(sql)).first;
    return found->second;
}

void Sqlite::Exec(std::string_view sql) {
    // sqlite3_exec needs a terminating null, which a view does not promise. It runs all the
    // statements in the text, in order.
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError("exec: " + message);
    }
}

Savepoint::Savepoint(Sqlite& db) : db_(db) {
    db_.Run("SAVEPOINT op");
}

Savepoint::~Savepoint() {
    if (!open_) return;
    try {
        // Rolling back to a savepoint leaves it on the stack, so it must be released as well.
        // Nested savepoints share the name, and SQLite picks the innermost.
        db_.Run("ROLLBACK TO op");
        db_.Run("RELEASE op");
    } catch (const SqliteError&) {
        // The enclosing transaction fails as a whole; nothing more to undo here.
    }
}

void Savepoint::Release() {
    // The flag changes only after success: if the release throws, the destructor still rolls back.
    db_.Run("RELEASE op");
    open_ = false;
}

}  // namespace cloud
