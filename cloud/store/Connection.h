#pragma once
// One SQLite connection to the service's database with the tree's prepared statements.

#include <string>
#include <vector>

#include "cloud/store/NodeCache.h"
#include "cloud/store/RecordLayout.h"
#include "cloud/store/Sqlite.h"
#include "cloud/store/TreeIndex.h"
#include "cloud/store/TreeStore.h"

namespace cloud {

class Connection {
  public:
    Connection(const std::string& file, const std::vector<IndexSpec>& indexes,
               const RecordLayout& layout, NodeCache& cache, bool writer);

    Sqlite& sql() { return sql_; }
    TreeStore& tree() { return tree_; }
    TreeIndex& index() { return index_; }

  private:
    Sqlite sql_;
    TreeStore tree_;
    TreeIndex index_;
};

}  // namespace cloud
