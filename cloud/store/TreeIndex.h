#pragma once
// Ordered indexes over the children of the paths that the rules mark with ".indexOn", kept in
// the same transaction as the writes, so ordered queries read a few index rows instead of
// the tree.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cloud/store/JsonTree.h"
#include "cloud/store/Sqlite.h"
#include "cloud/store/TreeStore.h"

namespace cloud {

struct IndexSpec {
    std::vector<std::string> pattern;  // keys of the indexed parent; "$" matches any key
    std::string key;                   // ".value", or a child path such as "score" or "a/b"

    bool operator==(const IndexSpec&) const = default;
};

struct IndexQuery {
    std::string key;  // as in IndexSpec
    std::optional<json> startAt, endAt, equalTo;
    std::optional<int64_t> limitToFirst, limitToLast;
};

class TreeIndex {
  public:
    TreeIndex(TreeStore& store, std::vector<IndexSpec> specs);
    static void CreateSchema(Sqlite& db);
    // Rebuilds every index when the specs differ from those the file was indexed with.
    void Reconcile();

    // Brings the indexes up to date after the subtree at path was replaced.
    void Touch(const TreePath& path);
    // The index declared for key at a concrete parent path, when there is one.
    const IndexSpec* Find(const TreePath& parent, const std::string& key) const;
    // The selected children's keys, in query order.
    std::vector<std::string> Select(const TreePath& parent, const IndexQuery& query);

    const std::vector<IndexSpec>& specs() const { return specs_; }

  private:
    void Refresh(const TreePath& parent, const std::string& child, const IndexSpec& spec);
    void Rebuild(const TreePath& parent, const IndexSpec& spec);
    void RebuildBelow(const TreePath& path, const IndexSpec& spec, size_t level);
    Statement& Cached(const std::string& sql) { return store_.db().Cached(sql); }

    TreeStore& store_;
    std::vector<IndexSpec> specs_;
};

// Ordering helpers shared by index and key queries.
struct SortKey {
    int64_t rank = 0;  // missing/null 0, false 1, true 2, number 3, string 4, object 5
    json value;        // the number or string; 0 otherwise
    static SortKey Of(const json& leaf, bool isObject);
};
// Keys that are 32-bit integers first, numerically, then the rest byte-wise.
bool KeyLess(const std::string& a, const std::string& b);

}  // namespace cloud
