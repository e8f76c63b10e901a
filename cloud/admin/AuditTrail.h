#pragma once
// The operators' audit trail: one row per change an operator made, with who, what, when and the
// values before and after. It is a table of the cloud's own database, beside the tree rather than
// in it, so no write to the tree (an operator's included) can edit or erase it; each row is
// written in the same transaction as the change it describes.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/store/Sqlite.h"

namespace cloud {

struct AuditEntry {
    int64_t id = 0;  // rises with every entry
    int64_t at = 0;  // Unix seconds, by the service's clock
    std::string actor;
    std::string action;     // "mail.add", "player.ban", "tree.set" …
    std::string target;     // the tree path changed, "/list/postMail/postInfo/name/2"
    nlohmann::json before;  // null when there was nothing
    nlohmann::json after;

    // {"id", "at", "time" (an HTTP date), "actor", "action", "target", "before", "after"}.
    nlohmann::json ToJson() const;
    // The line a log gets: who, what, where, how many bytes and when, without the values.
    nlohmann::json LogLine() const;
};

class AuditTrail {
  public:
    // A value larger than this is kept as {"omitted": "<bytes> bytes"}, so that replacing a big
    // subtree does not copy it into the trail twice.
    static constexpr size_t kMaxValueBytes = 64 * 1024;

    explicit AuditTrail(Sqlite& db) : db_(db) {}
    static void CreateSchema(Sqlite& db);

    // Stores the entry and sets its id.
    void Add(AuditEntry& entry);
    // Newest first: at most `limit` entries, older than the entry `beforeId` when it is not 0.
    std::vector<AuditEntry> Newest(int64_t limit, int64_t beforeId = 0);

  private:
    Sqlite& db_;
};

}  // namespace cloud
