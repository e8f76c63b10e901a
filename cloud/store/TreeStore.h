#pragma once
// The JSON tree on one SQLite connection. Only leaves are rows, keyed by their path with the
// keys joined by \x01, so a subtree is one contiguous key range and an empty object cannot exist.

#include <string>
#include <vector>

#include "cloud/store/JsonTree.h"
#include "cloud/store/Sqlite.h"
#include "cloud/store/TreePath.h"

namespace cloud {

class TreeStore {
  public:
    explicit TreeStore(Sqlite& db);
    static void CreateSchema(Sqlite& db);
    static std::string Encode(const TreePath& path);

    // The stored form of the subtree (objects only); null when absent.
    json Get(const TreePath& path);
    bool Exists(const TreePath& path);
    // A leaf's value, or nullptr when the node is absent; sets *isObject for an inner node.
    json Probe(const TreePath& path, bool* isObject);
    // The keys of the direct children, in byte order, without reading deeper.
    std::vector<std::string> ChildKeys(const TreePath& path);
    // Replaces the subtree with a value in stored form (null removes it).
    void Put(const TreePath& path, const json& stored);

    Sqlite& db() { return db_; }

  private:
    void InsertLeaves(const std::string& encoded, const json& value);

    Sqlite& db_;
    Statement selectRange_, selectAll_, selectLeaf_, existsRange_, existsAny_, nextChild_,
        nextRootChild_, deleteRange_, deleteAll_, deleteLeaf_, insert_;
};

}  // namespace cloud
