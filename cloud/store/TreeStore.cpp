/*
 * Stores a JSON tree as one row per leaf, keyed by its full path; an object exists only through
 * the rows beneath it. Encoded paths sort so that a subtree is one contiguous key range, which
 * reads, existence tests and deletes all use. Put clears the old range before InsertLeaves writes
 * the new leaves, and Get reassembles objects from the rows. The prepared statements are shared by
 * all calls, so each method resets the ones it used before returning.
 */
#include "cloud/store/TreeStore.h"

#include <sqlite3.h>

namespace cloud {

namespace {
// Lower than any byte a valid key may contain, so everything below "a" sorts directly after "a"
// and ahead of siblings such as "ab".
constexpr char kSep = '\x01';
// Exclusive end of a subtree: the range from "a" to "a\x02" holds "a" and "a\x01b" but not "ab".
constexpr char kAfterSep = '\x02';

// These numbers are stored in column t, so changing one would make existing rows read back as
// another type.
enum LeafType : int64_t { kBool = 1, kInt = 2, kDouble = 3, kString = 4 };

json ReadValue(const Statement& st, int typeColumn, int valueColumn) {
    switch (st.ColumnInt(typeColumn)) {
        case kBool:
            return st.ColumnInt(valueColumn) != 0;
        case kInt:
            return st.ColumnInt(valueColumn);
        case kDouble:
            return st.ColumnDouble(valueColumn);
        default:
            return st.ColumnText(valueColumn);
    }
}

// Puts a leaf at the relative encoded path inside an object tree.
void Place(json& root, std::string_view relative, json value) {
    json* node = &root;
    size_t start = 0;
    while (true) {
        size_t sep = relative.find(kSep, start);
        std::string key(relative.substr(start, sep == std::string_view::npos ? sep : sep - start));
        // A node starts out null and becomes an object when a key is needed below it, so b\x01c
        // builds {"b": {"c": value}}.
        if (!node->is_object()) *node = json::object();
        node = &(*node)[key];
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    *node = std::move(value);
}
}  // namespace

// Must run before a TreeStore is constructed, because the constructor prepares statements that
// need the table. WITHOUT ROWID keeps rows in path order, so a range scan reads neighbours.
void TreeStore::CreateSchema(Sqlite& db) {
    db.Exec(
        "CREATE TABLE IF NOT EXISTS node(path TEXT PRIMARY KEY, t INTEGER NOT NULL, v) "
        "WITHOUT ROWID;");
}

std::string TreeStore::Encode(const TreePath& path) {
    std::string out = path.str();
    for (char& c : out) {
        if (c == '/') c = kSep;
    }
    return out;
}

TreeStore::TreeStore(Sqlite& db)
    : db_(db),
      selectRange_(db.handle(), "SELECT path, t, v FROM node WHERE path >= ?1 AND path < ?2"),
      selectAll_(db.handle(), "SELECT path, t, v FROM node"),
      selectLeaf_(db.handle(), "SELECT t, v FROM node WHERE path = ?1"),
      existsRange_(db.handle(), "SELECT 1 FROM node WHERE path >= ?1 AND path < ?2 LIMIT 1"),
      existsAny_(db.handle(), "SELECT 1 FROM node LIMIT 1"),
      nextChild_(db.handle(),
                 "SELECT path FROM node WHERE path >= ?1 AND path < ?2 ORDER BY path LIMIT 1"),
      nextRootChild_(db.handle(), "SELECT path FROM node WHERE path >= ?1 ORDER BY path LIMIT 1"),
      deleteRange_(db.handle(), "DELETE FROM node WHERE path >= ?1 AND path < ?2"),
      deleteAll_(db.handle(), "DELETE FROM node"),
      deleteLeaf_(db.handle(), "DELETE FROM node WHERE path = ?1"),
      insert_(db.handle(), "INSERT OR REPLACE INTO node(path, t, v) VALUES(?1, ?2, ?3)") {}

json TreeStore::Get(const TreePath& path) {
    std::string encoded = Encode(path);
    Statement& st = path.IsRoot() ? selectAll_ : selectRange_;
    if (!path.IsRoot()) st.Bind(1, encoded).Bind(2, encoded + kAfterSep);
    json out;
    // Steps over the path and its separator: a/b encodes to 3 bytes, so skip is 4 and the row
    // a\x01b\x01c leaves "c".
    size_t skip = path.IsRoot() ? 0 : encoded.size() + 1;
    while (st.Step()) {
        std::string_view rowPath = st.ColumnView(0);
        json value = ReadValue(st, 1, 2);
        if (rowPath.size() == encoded.size()) {
            // The path itself is a leaf; a leaf has no rows beneath it.
            out = std::move(value);
        } else {
            Place(out, rowPath.substr(skip), std::move(value));
        }
    }
    st.Reset();
    return out;
}

bool TreeStore::Exists(const TreePath& path) {
    Statement& st = path.IsRoot() ? existsAny_ : existsRange_;
    if (!path.IsRoot()) {
        std::string encoded = Encode(path);
        st.Bind(1, encoded).Bind(2, encoded + kAfterSep);
    }
    bool found = st.Step();
    // The query stopped on its first row, so it has to be reset before the next Bind.
    st.Reset();
    return found;
}

json TreeStore::Probe(const TreePath& path, bool* isObject) {
    *isObject = false;
    std::string encoded = Encode(path);
    selectLeaf_.Bind(1, encoded);
    if (selectLeaf_.Step()) {
        json value = ReadValue(selectLeaf_, 0, 1);
        selectLeaf_.Reset();
        return value;
    }
    // The exact lookup found no leaf, so Exists can only succeed through rows beneath the path. A
    // null result thus means an object when *isObject is true and an absent path otherwise.
    selectLeaf_.Reset();
    *isObject = Exists(path);
    return nullptr;
}

// Seeks once per child instead of reading every leaf, and returns the keys in byte order. A leaf
// has no children, since the lower bound lies past its own row.
std::vector<std::string> TreeStore::ChildKeys(const TreePath& path) {
    std::vector<std::string> keys;
    std::string prefix = path.IsRoot() ? std::string() : Encode(path) + kSep;
    std::string upper = path.IsRoot() ? std::string() : Encode(path) + kAfterSep;
    // Root children start with a key byte (never below 0x20); the root leaf itself is "".
    std::string lower = path.IsRoot() ? std::string(1, kSep) : prefix;
    while (true) {
        Statement& st = path.IsRoot() ? nextRootChild_ : nextChild_;
        st.Bind(1, lower);
        if (!path.IsRoot()) st.Bind(2, upper);
        if (!st.Step()) break;
        std::string_view rowPath = st.ColumnView(0);
        std::string_view rest = rowPath.substr(prefix.size());
        // Copied out before the reset, which ends the life of the row's view.
        std::string key(rest.substr(0, rest.find(kSep)));
        st.Reset();
        // Jumps past the whole subtree of this child: with rows a\x01b\x01x, a\x01b\x01y and
        // a\x01c, the seek after b starts at a\x01b\x02 and lands on c.
        lower = prefix + key + kAfterSep;
        keys.push_back(std::move(key));
    }
    return keys;
}

// Expects the form that Normalize produces, with objects and leaves only. An empty object would
// write no row, and a null or array would fail in the string branch.
void TreeStore::InsertLeaves(const std::string& encoded, const json& value) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // Children of the root get no leading separator, which is the form Encode gives them.
            InsertLeaves(encoded.empty() ? key : encoded + kSep + key, item);
        }
        return;
    }
    insert_.Bind(1, encoded);
    if (value.is_boolean()) {
        insert_.Bind(2, int64_t{kBool}).Bind(3, int64_t{value.get<bool>() ? 1 : 0});
    } else if (value.is_number_integer()) {
        insert_.Bind(2, int64_t{kInt}).Bind(3, value.get<int64_t>());
    } else if (value.is_number()) {
        insert_.Bind(2, int64_t{kDouble}).Bind(3, value.get<double>());
    } else {
        insert_.Bind(2, int64_t{kString}).Bind(3, value.get_ref<const std::string&>());
    }
    insert_.Run();
}

// Replaces the whole subtree; a null value only deletes. No transaction is opened here, so the
// caller needs one for the deletes and inserts to take effect together. TreeIndex::Touch must
// follow, as it reads the new state.
void TreeStore::Put(const TreePath& path, const json& stored) {
    std::string encoded = Encode(path);
    if (path.IsRoot()) {
        deleteAll_.Run();
    } else {
        deleteRange_.Bind(1, encoded).Bind(2, encoded + kAfterSep).Run();
        // A leaf on the way down would otherwise sit beside the new children.
        for (size_t n = 0; n < path.depth(); ++n) deleteLeaf_.Bind(1, Encode(path.Prefix(n))).Run();
    }
    if (!stored.is_null()) InsertLeaves(encoded, stored);
}

}  // namespace cloud
