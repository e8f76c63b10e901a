#include "cloud/admin/AuditTrail.h"

#include "engine/http/HttpDate.h"

namespace cloud {

namespace {

std::string Kept(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() <= AuditTrail::kMaxValueBytes) return text;
    return nlohmann::json{{"omitted", std::to_string(text.size()) + " bytes"}}.dump();
}

}  // namespace

nlohmann::json AuditEntry::ToJson() const {
    return {{"id", id},         {"at", at},         {"time", engine::FormatHttpDate(at)},
            {"actor", actor},   {"action", action}, {"target", target},
            {"before", before}, {"after", after}};
}

nlohmann::json AuditEntry::LogLine() const {
    return {{"admin", action},
            {"actor", actor},
            {"path", target},
            {"bytes", after.dump().size()},
            {"time", engine::FormatHttpDate(at)}};
}

void AuditTrail::CreateSchema(Sqlite& db) {
    db.Exec(
        "CREATE TABLE IF NOT EXISTS audit(id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT "
        "NULL, actor TEXT NOT NULL, action TEXT NOT NULL, target TEXT NOT NULL, before TEXT NOT "
        "NULL, after TEXT NOT NULL);");
}

void AuditTrail::Add(AuditEntry& entry) {
    db_.Prepare(
           "INSERT INTO audit(at, actor, action, target, before, after) VALUES(?1, ?2, ?3, ?4, "
           "?5, ?6)")
        .Bind(1, entry.at)
        .Bind(2, entry.actor)
        .Bind(3, entry.action)
        .Bind(4, entry.target)
        .Bind(5, Kept(entry.before))
        .Bind(6, Kept(entry.after))
        .Run();
    Statement last = db_.Prepare("SELECT last_insert_rowid()");
    last.Step();
    entry.id = last.ColumnInt(0);
}

std::vector<AuditEntry> AuditTrail::Newest(int64_t limit, int64_t beforeId) {
    Statement st = db_.Prepare(
        "SELECT id, at, actor, action, target, before, after FROM audit WHERE ?1 = 0 OR id < ?1 "
        "ORDER BY id DESC LIMIT ?2");
    st.Bind(1, beforeId).Bind(2, limit);
    std::vector<AuditEntry> entries;
    while (st.Step()) {
        entries.push_back({st.ColumnInt(0), st.ColumnInt(1), st.ColumnText(2), st.ColumnText(3),
                           st.ColumnText(4), nlohmann::json::parse(st.ColumnView(5)),
                           nlohmann::json::parse(st.ColumnView(6))});
    }
    return entries;
}

}  // namespace cloud
