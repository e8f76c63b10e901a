#include "cloud/store/Connection.h"

namespace cloud {

namespace {
Sqlite& Configure(Sqlite& sql, bool writer) {
    // Writes are acknowledged only after they reach the disk: FULL syncs the log on commit.
    sql.Exec(writer ? "PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;" : "PRAGMA query_only=1;");
    return sql;
}
}  // namespace

Connection::Connection(const std::string& file, const std::vector<IndexSpec>& indexes,
                       const RecordLayout& layout, NodeCache& cache, bool writer)
    : sql_(file), tree_(Configure(sql_, writer), layout, cache, writer), index_(tree_, indexes) {}

}  // namespace cloud
