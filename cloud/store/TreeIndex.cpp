/*
 * Keeps one idx row for each child of an indexed parent, holding the child's sort value and its
 * key in a form SQLite can order. After a write, Touch compares the path's depth with each
 * matching pattern and refreshes one child, one parent or everything below. All three routes end
 * in Refresh, which reads the tree through the store, so the write must already be visible there.
 * Select then answers a query from the rows alone, and Reconcile refills them when the specs have
 * changed.
 */
#include "cloud/store/TreeIndex.h"

#include <sqlite3.h>

#include <algorithm>

#include "cloud/HttpError.h"
#include "cloud/store/PathEncoding.h"

namespace cloud {

namespace {

// Integers are tested first because large ones would lose digits as doubles. Values that are
// neither number nor string become 0 rather than NULL, since a comparison with NULL would drop the
// row from bounded queries.
void BindJson(Statement& st, int index, const json& value) {
    if (value.is_number_integer()) {
        st.Bind(index, value.get<int64_t>());
    } else if (value.is_number()) {
        st.Bind(index, value.get<double>());
    } else if (value.is_string()) {
        st.Bind(index, value.get_ref<const std::string&>());
    } else {
        st.Bind(index, int64_t{0});
    }
}

// Only the shared length is compared, so a path above, at or below an indexed parent matches. For
// {"a", "$"}, the paths a, a/x and a/x/y/z all do.
bool MatchesPrefix(const IndexSpec& spec, const TreePath& path) {
    size_t n = std::min(spec.pattern.size(), path.depth());
    for (size_t i = 0; i < n; ++i) {
        if (spec.pattern[i] != "$" && spec.pattern[i] != path.keys()[i]) return false;
    }
    return true;
}

// The order of the specs is part of the text, so reordering them also causes a rebuild.
std::string SpecsSignature(const std::vector<IndexSpec>& specs) {
    json out = json::array();
    for (const auto& spec : specs) out.push_back({{"p", spec.pattern}, {"k", spec.key}});
    return out.dump();
}
}  // namespace

// The rank separates the types, so values are compared only within one type; false and true differ
// by rank alone.
SortKey SortKey::Of(const json& leaf, bool isObject) {
    if (isObject) return {5, 0};
    if (leaf.is_boolean()) return {leaf.get<bool>() ? 2 : 1, 0};
    if (leaf.is_number()) return {3, leaf};
    if (leaf.is_string()) return {4, leaf};
    return {0, 0};
}

bool KeyLess(const std::string& a, const std::string& b) {
    int64_t ia, ib;
    bool na = JsonTree::IsIndexKey(a, &ia), nb = JsonTree::IsIndexKey(b, &ib);
    // Two integer keys compare by number, so "9" comes before "10", though byte order would
    // reverse them.
    if (na && nb) return ia < ib;
    if (na != nb) return na;
    return a < b;
}

void TreeIndex::CreateSchema(Sqlite& db) {
    // v and kv have no declared type, so numbers and text are stored as they were bound. The
    // columns of idx_order follow the ORDER BY in Select, which lets SQLite walk the index in
    // either direction instead of sorting.
    db.Exec(
        "CREATE TABLE IF NOT EXISTS idx(parent TEXT, ikey TEXT, child TEXT, rank INTEGER, v, "
        "krank INTEGER, kv, PRIMARY KEY(parent, ikey, child)) WITHOUT ROWID;"
        "CREATE INDEX IF NOT EXISTS idx_order ON idx(parent, ikey, rank, v, krank, kv);"
        "CREATE TABLE IF NOT EXISTS meta(k TEXT PRIMARY KEY, v) WITHOUT ROWID;");
}

TreeIndex::TreeIndex(TreeStore& store, std::vector<IndexSpec> specs)
    : store_(store), specs_(std::move(specs)) {}

void TreeIndex::Reconcile() {
    std::string signature = SpecsSignature(specs_);
    Statement& read = Cached("SELECT v FROM meta WHERE k = 'indexes'");
    std::string stored = read.Step() ? read.ColumnText(0) : std::string();
    // Only one row was stepped, so the statement is still running until this reset.
    read.Reset();
    if (stored == signature) return;
    Cached("DELETE FROM idx").Run();
    for (const auto& spec : specs_) RebuildBelow(TreePath(), spec, 0);
    Cached("INSERT OR REPLACE INTO meta(k, v) VALUES('indexes', ?1)").Bind(1, signature).Run();
}

void TreeIndex::Touch(const TreePath& path) {
    std::vector<const IndexSpec*> matching;
    for (const auto& spec : specs_) {
        if (MatchesPrefix(spec, path)) matching.push_back(&spec);
    }
    // Clearing the range below the path drops the rows of every index with that key there, so
    // every clearing comes before any index is filled again.
    for (const IndexSpec* spec : matching) {
        // At or below the parent's depth the rows are replaced one parent or one child at a time,
        // so no range needs clearing.
        if (path.depth() >= spec->pattern.size()) continue;
        // The root has every parent beneath it, so the index key alone selects the rows.
        if (path.IsRoot()) {
            Cached("DELETE FROM idx WHERE ikey = ?1").Bind(1, spec->key).Run();
        } else {
            std::string encoded = TreeStore::Encode(path);
            Cached("DELETE FROM idx WHERE parent >= ?1 AND parent < ?2 AND ikey = ?3")
                .Bind(1, encoded)
                .Bind(2, encoded + kAfterSep)
                .Bind(3, spec->key)
                .Run();
        }
    }
    // With {"a", "$"}, n is 2: a write at a/x/y/z refreshes child y of a/x, a write at a/x
    // rebuilds that parent, and a write at a rebuilds each of its children.
    for (const IndexSpec* spec : matching) {
        size_t n = spec->pattern.size();
        if (path.depth() > n) {
            Refresh(path.Prefix(n), path.keys()[n], *spec);
        } else if (path.depth() == n) {
            Rebuild(path, *spec);
        } else {
            RebuildBelow(path, *spec, path.depth());
        }
    }
}

// level is the depth of path, and so the position of the next pattern key to resolve. A fixed key
// is followed only if it exists; "$" branches into every child.
void TreeIndex::RebuildBelow(const TreePath& path, const IndexSpec& spec, size_t level) {
    if (level == spec.pattern.size()) {
        Rebuild(path, spec);
        return;
    }
    if (spec.pattern[level] != "$") {
        TreePath next = path.Child(spec.pattern[level]);
        if (store_.Exists(next)) RebuildBelow(next, spec, level + 1);
        return;
    }
    for (const auto& key : store_.ChildKeys(path)) RebuildBelow(path.Child(key), spec, level + 1);
}

void TreeIndex::Rebuild(const TreePath& parent, const IndexSpec& spec) {
    // Deleting first removes the rows of children that no longer exist, which the loop over
    // current children would not visit.
    Cached("DELETE FROM idx WHERE parent = ?1 AND ikey = ?2")
        .Bind(1, TreeStore::Encode(parent))
        .Bind(2, spec.key)
        .Run();
    for (const auto& key : store_.ChildKeys(parent)) Refresh(parent, key, spec);
}

void TreeIndex::Refresh(const TreePath& parent, const std::string& child, const IndexSpec& spec) {
    TreePath node = parent.Child(child);
    std::string encodedParent = TreeStore::Encode(parent);
    if (!store_.Exists(node)) {
        Cached("DELETE FROM idx WHERE parent = ?1 AND ikey = ?2 AND child = ?3")
            .Bind(1, encodedParent)
            .Bind(2, spec.key)
            .Bind(3, child)
            .Run();
        return;
    }
    // ".value" sorts by the child itself; other keys are parsed as a path below it, so "a/b" reads
    // two levels down.
    TreePath target = spec.key == ".value" ? node : node.Append(TreePath::Parse(spec.key));
    bool isObject;
    json leaf = store_.Probe(target, &isObject);
    SortKey sort = SortKey::Of(leaf, isObject);
    int64_t keyNumber;
    bool numericKey = JsonTree::IsIndexKey(child, &keyNumber);
    Statement& st = Cached(
        "INSERT OR REPLACE INTO idx(parent, ikey, child, rank, v, krank, kv) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    st.Bind(1, encodedParent).Bind(2, spec.key).Bind(3, child).Bind(4, sort.rank);
    BindJson(st, 5, sort.value);
    // krank and kv repeat the order of KeyLess in SQL: integer keys get 0 and their number, other
    // keys 1 and their text. They break ties between equal values.
    st.Bind(6, int64_t{numericKey ? 0 : 1});
    if (numericKey) {
        st.Bind(7, keyNumber);
    } else {
        st.Bind(7, child);
    }
    st.Run();
}

const IndexSpec* TreeIndex::Find(const TreePath& parent, const std::string& key) const {
    for (const auto& spec : specs_) {
        if (spec.key == key && spec.pattern.size() == parent.depth() &&
            MatchesPrefix(spec, parent)) {
            return &spec;
        }
    }
    return nullptr;
}

std::vector<std::string> TreeIndex::Select(const TreePath& parent, const IndexQuery& query) {
    std::string sql = "SELECT child FROM idx WHERE parent = ?1 AND ikey = ?2";
    std::vector<const json*> bounds;
    auto addBound = [&](const std::optional<json>& bound, const char* op) {
        if (!bound) return;
        // Parameters 1 and 2 are taken, and each bound uses two. With startAt and endAt the bounds
        // take 3 to 6 and the limit takes 7. The values are bound later, so the SQL varies only
        // with the query's shape and the cached statements stay few.
        int n = static_cast<int>(3 + 2 * bounds.size());
        sql += " AND (rank, v) " + std::string(op) + " (?" + std::to_string(n) + ", ?" +
               std::to_string(n + 1) + ")";
        bounds.push_back(&*bound);
    };
    addBound(query.equalTo, "=");
    addBound(query.startAt, ">=");
    addBound(query.endAt, "<=");
    bool last = query.limitToLast.has_value();
    sql +=
        last ? " ORDER BY rank DESC, v DESC, krank DESC, kv DESC" : " ORDER BY rank, v, krank, kv";
    // limitToLast wins when both limits are set.
    std::optional<int64_t> limit = last ? query.limitToLast : query.limitToFirst;
    int limitParam = static_cast<int>(3 + 2 * bounds.size());
    sql += " LIMIT ?" + std::to_string(limitParam);

    Statement& st = Cached(sql);
    st.Bind(1, TreeStore::Encode(parent)).Bind(2, query.key);
    for (size_t i = 0; i < bounds.size(); ++i) {
        SortKey sort = SortKey::Of(*bounds[i], false);
        int n = static_cast<int>(3 + 2 * i);
        st.Bind(n, sort.rank);
        BindJson(st, n + 1, sort.value);
    }
    // A negative LIMIT means no limit in SQLite, so the SQL needs no variant without one.
    st.Bind(limitParam, limit.value_or(-1));
    std::vector<std::string> children;
    while (st.Step()) children.push_back(st.ColumnText(0));
    st.Reset();
    // The last children were read backwards from the end; reversing restores ascending order. For
    // values 1 to 5 and a limit of 2, the rows arrive as 5, 4 and are returned as 4, 5.
    if (last) std::reverse(children.begin(), children.end());
    return children;
}

}  // namespace cloud
