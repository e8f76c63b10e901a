/*
 * Stores chat lines in one SQL table and renders the latest as text. Each Add also trims the
 * oldest lines, so the table stays bounded without a separate cleanup task.
 */
#include "cloud/chat/ChatLog.h"

#include <cstdio>

namespace cloud {

// AUTOINCREMENT never reuses an id, so id order is insertion order, which both trimming and export
// rely on.
void ChatLog::CreateSchema(Sqlite& db) {
    db.Exec(
        "CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY AUTOINCREMENT, tier INTEGER NOT "
        "NULL, nickname TEXT NOT NULL, message TEXT NOT NULL, uid TEXT NOT NULL, at INTEGER NOT "
        "NULL);");
}

void ChatLog::Add(int tier, const std::string& nickname, const std::string& message,
                  const std::string& uid, int64_t nowSeconds) {
    db_.Prepare("INSERT INTO chat(tier, nickname, message, uid, at) VALUES(?1, ?2, ?3, ?4, ?5)")
        .Bind(1, int64_t{tier})
        .Bind(2, nickname)
        .Bind(3, message)
        .Bind(4, uid)
        .Bind(5, nowSeconds)
        .Run();
    // Trims by id, not by row count: with a highest id of 1500, ids up to 500 go and 501 to 1500
    // stay.
    db_.Prepare("DELETE FROM chat WHERE id <= (SELECT MAX(id) FROM chat) - ?1")
        .Bind(1, int64_t{kKeptLines})
        .Run();
}

std::string ChatLog::ExportTsv() {
    Statement st =
        db_.Prepare("SELECT tier, nickname, message FROM chat ORDER BY id DESC LIMIT ?1");
    st.Bind(1, int64_t{kExportLines});
    std::string out;
    while (st.Step()) {
        // Tier 3 becomes "03", giving a line like "03nick : hello". The newline goes before each
        // line but the first, so the text has no trailing one.
        char tier[8];
        std::snprintf(tier, sizeof tier, "%02d", static_cast<int>(st.ColumnInt(0)));
        if (!out.empty()) out += '\n';
        out += tier;
        out += st.ColumnView(1);
        out += " : ";
        out += st.ColumnView(2);
    }
    return out;
}

}  // namespace cloud
