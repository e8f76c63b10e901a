#pragma once
// Thin RAII wrappers over the SQLite C API; errors become SqliteError.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace cloud {

class SqliteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Statement {
  public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds are 1-based, as in SQLite.
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, double value);
    Statement& BindNull(int index);

    // Advances to the next row; false when done. Resets automatically on the next Bind after done.
    bool Step();
    // Runs to completion (for statements without rows) and resets.
    void Run();
    void Reset();

    int ColumnType(
        int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;
    std::string_view ColumnView(int column) const;  // valid until the next Step

  private:
    void Check(int rc) const;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

class Sqlite {
  public:
    // Opens (creating if needed) the database file; ":memory:" is allowed for tests.
    explicit Sqlite(const std::string& path, bool readOnly = false);
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
    // One statement, prepared on its first use and kept for the connection's life.
    Statement& Cached(const std::string& sql);
    // Runs one statement without rows through Cached.
    void Run(const std::string& sql) { Cached(sql).Run(); }
    sqlite3* handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    std::map<std::string, Statement, std::less<>> statements_;
};

// Runs a block in a savepoint; rolls back to it when the block throws.
class Savepoint {
  public:
    explicit Savepoint(Sqlite& db);
    ~Savepoint();
    void Release();

  private:
    Sqlite& db_;
    bool open_ = true;
};

}  // namespace cloud
