/*
 * Opens one SQLite connection, brings its table into shape and prepares six statements that later
 * calls reuse. Setters go through Write, which stores the row with its prefs_sum checksum; typed
 * getters go through GetAs and Get to Decode, which turns a row back into a Value or nothing.
 * Batch groups writes with nested savepoints named by batchDepth_. The calls share the connection
 * and its statements, so a statement must be reset before its next use.
 */
#include "engine/store/Prefs.h"

#include <sqlite3.h>

#include <limits>

#include "engine/store/ValueSum.h"

namespace engine {

namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;

// Resets a cached statement when the call using it returns, whatever the path.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    // A read that stopped at its first row keeps its read transaction open until the reset.
    // Bindings survive a reset, so they are cleared separately.
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* stmt_;
};

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

Prefs::Prefs(std::string path) : path_(std::move(path)) {
    const char* file = path_.empty() ? ":memory:" : path_.c_str();
    int rc = sqlite3_open_v2(file, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The destructor does not run when the constructor throws, so this releases everything itself.
    // The message is built first because sqlite3_errmsg needs the open connection. Statements not
    // yet prepared are null, which sqlite3_finalize ignores.
    auto fail = [this](const std::string& what) {
        std::string message = "cannot open the prefs store \"" + path_ + "\": " + what + ": " +
                              (db_ ? sqlite3_errmsg(db_) : "out of memory");
        for (sqlite3_stmt* s : {get_, set_, has_, delete_, deleteAll_, all_}) sqlite3_finalize(s);
        sqlite3_close(db_);
        db_ = nullptr;
        throw PrefsError(message);
    };
    if (rc != SQLITE_OK) fail("open");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The journal mode read back also proves the file is a database.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("journal mode");
    // Must come before the upgrade and the prepares below, whose SQL calls prefs_sum.
    if (!RegisterValueSum(db_)) fail("checksum function");
    if (sqlite3_exec(db_,
                     "PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS prefs("
                     " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum INTEGER)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("schema");
    // A store of an earlier build gets the checksums of its rows, all at once.
    if (!HasValueSums(db_) && sqlite3_exec(db_,
                                           "BEGIN IMMEDIATE;"
                                           "ALTER TABLE prefs ADD COLUMN sum INTEGER;"
                                           "UPDATE prefs SET sum = prefs_sum(key, type, value);"
                                           "COMMIT",
                                           nullptr, nullptr, nullptr) != SQLITE_OK) {
        // sqlite3_exec stops at the first failing statement, which can leave the transaction open.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail("checksums");
    }
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT OR REPLACE INTO prefs(key, type, value, sum)"
         " VALUES(?1, ?2, ?3, prefs_sum(?1, ?2, ?3))"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&all_, "SELECT key, type, value FROM prefs ORDER BY key"},
    };
    for (auto& s : statements)
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) !=
            SQLITE_OK)
            fail("prepare");
}

Prefs::~Prefs() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (sqlite3_stmt* s : {get_, set_, has_, delete_, deleteAll_, all_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

template <class T>
T Prefs::GetAs(std::string_view key, T def) {
    // Types are matched exactly, without conversion: after SetInt("n", 5), GetLong("n", 7) finds
    // an int32_t and returns 7.
    std::optional<Value> value = Get(key);
    if (!value) return def;
    if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
    return def;
}

int32_t Prefs::GetInt(std::string_view key, int32_t def) {
    return GetAs<int32_t>(key, def);
}

int64_t Prefs::GetLong(std::string_view key, int64_t def) {
    return GetAs<int64_t>(key, def);
}

bool Prefs::GetBool(std::string_view key, bool def) {
    return GetAs<bool>(key, def);
}

std::string Prefs::GetString(std::string_view key, std::string def) {
    return GetAs<std::string>(key, std::move(def));
}

std::optional<Prefs::Value> Prefs::Get(std::string_view key) {
    StatementUse use(get_);
    BindKey(get_, key);
    if (sqlite3_step(get_) != SQLITE_ROW) return std::nullopt;
    return Decode(get_, 0);
}

void Prefs::ForEach(const std::function<void(const std::string& key, const Value& value)>& visit) {
    StatementUse use(all_);
    // The scan is still under way while visit runs. Get uses another statement and may be called
    // from it, but a nested ForEach would reset this scan.
    while (sqlite3_step(all_) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all_, 0));
        if (!key) continue;
        std::string name(key, static_cast<size_t>(sqlite3_column_bytes(all_, 0)));
        if (std::optional<Value> value = Decode(all_, 1)) visit(name, *value);
    }
}

std::optional<Prefs::Value> Prefs::Decode(sqlite3_stmt* stmt, int at) {
    const auto type = static_cast<Type>(sqlite3_column_int64(stmt, at));
    // The type column says how the value was written, the storage class what the row really holds.
    // A row where they disagree, such as String over an integer, is unreadable rather than
    // converted.
    const int stored = sqlite3_column_type(stmt, at + 1);
    if (type == Type::String) {
        if (stored != SQLITE_TEXT) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, at + 1));
        if (!text) return std::nullopt;
        return Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, at + 1))));
    }
    if (stored != SQLITE_INTEGER) return std::nullopt;
    const int64_t number = sqlite3_column_int64(stmt, at + 1);
    switch (type) {
        case Type::Int:
            // Checked before narrowing: 2147483648 under Type::Int does not fit and reads as
            // nothing instead of wrapping to a negative number.
            if (number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<int32_t>::max())
                return std::nullopt;
            return Value(static_cast<int32_t>(number));
        case Type::Long:
            return Value(number);
        case Type::Bool:
            if (number != 0 && number != 1) return std::nullopt;
            return Value(number == 1);
        default:
            return std::nullopt;
    }
}

bool Prefs::SetInt(std::string_view key, int32_t value) {
    return Write(key, Type::Int, value, {});
}

bool Prefs::SetLong(std::string_view key, int64_t value) {
    return Write(key, Type::Long, value, {});
}

bool Prefs::SetBool(std::string_view key, bool value) {
    return Write(key, Type::Bool, value ? 1 : 0, {});
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, Type::String, 0, value);
}

bool Prefs::Write(std::string_view key, Type type, int64_t number, std::string_view text) {
    StatementUse use(set_);
    BindKey(set_, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(type));
    // Only one of number and text counts, chosen by type; the other is ignored.
    if (type == Type::String)
        sqlite3_bind_text(set_, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(set_, 3, number);
    return Step(set_, "write");
}

bool Prefs::HasKey(std::string_view key) {
    StatementUse use(has_);
    BindKey(has_, key);
    return sqlite3_step(has_) == SQLITE_ROW;
}

bool Prefs::DeleteKey(std::string_view key) {
    StatementUse use(delete_);
    BindKey(delete_, key);
    return Step(delete_, "delete");
}

bool Prefs::DeleteAll() {
    StatementUse use(deleteAll_);
    return Step(deleteAll_, "delete all");
}

// These statements return no rows, so SQLITE_DONE is their one success. The failure is reported
// before the caller's StatementUse resets the statement, while the connection still holds its
// error.
bool Prefs::Step(sqlite3_stmt* stmt, const char* what) {
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    Report(what);
    return false;
}

bool Prefs::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Report(sql);
    return false;
}

void Prefs::Report(const char* what) {
    onError_(std::string("prefs ") + what + " failed on \"" + path_ + "\": " + sqlite3_errmsg(db_));
}

// The depth gives each nested level its own savepoint name: batch0 for the outer one, batch1
// inside it. The outermost SAVEPOINT also starts the transaction.
Prefs::Batch::Batch(Prefs& prefs)
    : prefs_(prefs), name_("batch" + std::to_string(prefs.batchDepth_)) {
    open_ = prefs_.Exec(("SAVEPOINT " + name_).c_str());
    if (open_) ++prefs_.batchDepth_;
}

Prefs::Batch::~Batch() {
    if (!open_) return;
    // ROLLBACK TO undoes the writes but leaves the savepoint on the stack, so a RELEASE must
    // follow to remove it.
    prefs_.Exec(("ROLLBACK TO " + name_).c_str());
    prefs_.Exec(("RELEASE " + name_).c_str());
    --prefs_.batchDepth_;
}

bool Prefs::Batch::Commit() {
    if (!open_) return false;
    // Releasing an inner savepoint merges its writes into the outer one; releasing the outermost
    // commits them. Inner batches must end first, since a release also drops the savepoints opened
    // after it.
    bool ok = prefs_.Exec(("RELEASE " + name_).c_str());
    if (!ok) return false;  // still open: the destructor rolls it back
    open_ = false;
    --prefs_.batchDepth_;
    return true;
}

}  // namespace engine
