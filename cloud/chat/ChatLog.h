#pragma once
// The chat's lines, newest last in the table; the export gives them newest first.

#include <string>

#include "cloud/store/Sqlite.h"

namespace cloud {

class ChatLog {
  public:
    static constexpr int kExportLines = 100;
    static constexpr int kKeptLines = 1000;

    explicit ChatLog(Sqlite& db) : db_(db) {}
    static void CreateSchema(Sqlite& db);

    void Add(int tier, const std::string& nickname, const std::string& message,
             const std::string& uid, int64_t nowSeconds);
    // One line per chat line, newest first: two tier digits, then "nickname : message".
    std::string ExportTsv();

  private:
    Sqlite& db_;
};

}  // namespace cloud
