#pragma once

// API note: the setters and deletes return bool (false = failed and reported through the error
// handler) where the first draft had void; callers that ignore the result are unaffected.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ErrorHandler.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store could not be opened (missing folder, not a database, no permission ...).
class PrefsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The persistent typed key/value store of one profile: one SQLite file in WAL mode with
// synchronous=NORMAL. A Set is durable against a killed process once it returns (a power cut
// may roll back the last few, never corrupt the file). Reads never throw: a missing key, a value
// stored with another type or a value that does not parse reads as the default. A failed write
// is reported through the error handler and returns false; nothing throws after construction.
class Prefs {
  public:
    explicit Prefs(std::string path);  // "" keeps the store in memory; throws PrefsError
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int32_t GetInt(std::string_view key, int32_t def = 0);
    int64_t GetLong(std::string_view key, int64_t def = 0);
    bool GetBool(std::string_view key, bool def = false);
    std::string GetString(std::string_view key, std::string def = "");

    bool SetInt(std::string_view key, int32_t value);
    bool SetLong(std::string_view key, int64_t value);
    bool SetBool(std::string_view key, bool value);
    bool SetString(std::string_view key, std::string_view value);

    // The stored value in its own type, or nothing when the key is absent or unreadable
    // (for tools such as the console, which do not know a key's type).
    using Value = std::variant<int32_t, int64_t, bool, std::string>;
    std::optional<Value> Get(std::string_view key);

    // Every readable key with its value, in key order (byte order of the UTF-8 text); `visit`
    // must not write to the store.
    void ForEach(const std::function<void(const std::string& key, const Value& value)>& visit);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Groups writes into one transaction (a full save). Until Commit the writes are invisible
    // to other connections and are rolled back if the Batch goes out of scope. Batches nest:
    // an inner one commits into the outer one.
    class Batch {
      public:
        explicit Batch(Prefs& prefs);
        ~Batch();  // rolls back unless committed
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        bool Commit();

      private:
        Prefs& prefs_;
        std::string name_;
        bool open_ = false;
    };

    const std::string& path() const { return path_; }
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  private:
    // How the value column is to be read; stored in the type column.
    enum class Type : int32_t { Int = 1, Long = 2, Bool = 3, String = 4 };

    // The row's value (type in column `at`, value in `at` + 1), or nothing when unreadable.
    static std::optional<Value> Decode(sqlite3_stmt* stmt, int at);
    // The value when it is stored as a T, else `def`.
    template <class T>
    T GetAs(std::string_view key, T def);
    bool Write(std::string_view key, Type type, int64_t number, std::string_view text);
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* stmt, const char* what);
    void Report(const char* what);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    int32_t batchDepth_ = 0;
    ErrorHandler onError_ = ReportToStderr;
};

}  // namespace engine
