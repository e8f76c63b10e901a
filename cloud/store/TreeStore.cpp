/*
 * Keeps a JSON tree in two SQLite tables, node for single leaves and record for whole subtrees,
 * and reassembles values from both. Each call first asks the layout for the record depth of its
 * path: zero leads to range statements over both tables, anything else to one record that is
 * loaded, searched or rewritten as a unit. Writes change the tables at once but are also noted in
 * job_, which EndJob folds into group_ and Committed passes to the cache. A reader relies on
 * floor_, set by BeginRead, when it asks the cache.
 */
#include "cloud/store/TreeStore.h"

#include <algorithm>

#include <sqlite3.h>

#include "cloud/store/PathEncoding.h"

namespace cloud {

namespace {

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

// Integers come back from JSON text unsigned when positive; the stored form keeps them signed.
void SignIntegers(json& value) {
    // Only objects are descended into, as the stored form has no other container.
    if (value.is_object()) {
        for (auto& item : value) SignIntegers(item);
    } else if (value.is_number_unsigned()) {
        value = static_cast<int64_t>(value.get<uint64_t>());
    }
}

json ParseRecord(std::string_view text) {
    json value = json::parse(text);
    SignIntegers(value);
    return value;
}

// Puts a value at the relative encoded path inside an object tree.
void Place(json& root, std::string_view relative, json value) {
    json* node = &root;
    size_t start = 0;
    while (true) {
        size_t sep = relative.find(kSep, start);
        std::string key(relative.substr(start, sep == std::string_view::npos ? sep : sep - start));
        // A null or a plain value on the way is replaced by an object, so an empty root works:
        // placing 5 at "a\x01b" in null gives {"a":{"b":5}}.
        if (!node->is_object()) *node = json::object();
        node = &(*node)[key];
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    *node = std::move(value);
}

// Adds the keys of the children under prefix found by a statement that gives the first row at
// or after ?1 (and, unless it is the root's, before ?2).
void AddChildKeys(Statement& st, bool isRoot, const std::string& prefix, const std::string& upper,
                  std::vector<std::string>& keys) {
    // Root children start with a key byte (never below 0x20); the root leaf itself is "".
    std::string lower = isRoot ? std::string(1, kSep) : prefix;
    // Makes one index seek per child instead of visiting each row. With rows a/b/x, a/b/y and a/c
    // under "a", the first seek lands on a/b/x and yields "b"; the lower bound then moves to "b"
    // plus kAfterSep, past everything beneath b, and the next seek yields "c".
    while (true) {
        st.Bind(1, lower);
        if (!isRoot) st.Bind(2, upper);
        if (!st.Step()) break;
        std::string_view rest = st.ColumnView(0).substr(prefix.size());
        // Copied before the Reset, because the view points into the current row.
        std::string key(rest.substr(0, rest.find(kSep)));
        st.Reset();
        lower = prefix + key + kAfterSep;
        keys.push_back(std::move(key));
    }
}
}  // namespace

// The untyped column v lets SQLite keep a value in the type it was bound with. WITHOUT ROWID
// stores rows in path order, so a subtree's rows lie together and a range scan reads them
// directly.
void TreeStore::CreateSchema(Sqlite& db) {
    db.Exec(
        "CREATE TABLE IF NOT EXISTS node(path TEXT PRIMARY KEY, t INTEGER NOT NULL, v) "
        "WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS record(path TEXT PRIMARY KEY, body TEXT NOT NULL) "
        "WITHOUT ROWID;");
}

// The separator has to sort below any byte a key may hold. "a" and its descendants then fill the
// range from "a" up to "a" plus kAfterSep, while a sibling such as "a-b" falls outside; with '/'
// it would sort between "a" and "a/x".
std::string TreeStore::Encode(const TreePath& path) {
    std::string out = path.str();
    for (char& c : out) {
        if (c == '/') c = kSep;
    }
    return out;
}

// The references are kept, so the database, layout and cache must outlive the store. The
// next-child statements need ORDER BY, since LIMIT 1 has to give the smallest path; the range
// reads need no order because GetAbove places each row by its own path.
TreeStore::TreeStore(Sqlite& db, const RecordLayout& layout, NodeCache& cache, bool writer)
    : db_(db),
      layout_(layout),
      cache_(cache),
      writer_(writer),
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
      insert_(db.handle(), "INSERT OR REPLACE INTO node(path, t, v) VALUES(?1, ?2, ?3)"),
      recordRange_(db.handle(), "SELECT path, body FROM record WHERE path >= ?1 AND path < ?2"),
      recordAll_(db.handle(), "SELECT path, body FROM record"),
      recordRow_(db.handle(), "SELECT body FROM record WHERE path = ?1"),
      recordExistsRange_(db.handle(),
                         "SELECT 1 FROM record WHERE path >= ?1 AND path < ?2 LIMIT 1"),
      recordExistsAny_(db.handle(), "SELECT 1 FROM record LIMIT 1"),
      nextRecord_(db.handle(),
                  "SELECT path FROM record WHERE path >= ?1 AND path < ?2 ORDER BY path LIMIT 1"),
      nextRootRecord_(db.handle(),
                      "SELECT path FROM record WHERE path >= ?1 ORDER BY path LIMIT 1"),
      recordDeleteRange_(db.handle(), "DELETE FROM record WHERE path >= ?1 AND path < ?2"),
      recordDeleteAll_(db.handle(), "DELETE FROM record"),
      recordDelete_(db.handle(), "DELETE FROM record WHERE path = ?1"),
      recordInsert_(db.handle(), "INSERT OR REPLACE INTO record(path, body) VALUES(?1, ?2)") {}

// --- Records.

TreeStore::Record TreeStore::ReadRecordRow(const std::string& encodedRoot) {
    recordRow_.Bind(1, encodedRoot);
    // A missing row becomes a null record, so callers get a non-null pointer either way. Parsing
    // comes before the Reset that ends the row's life.
    json value = recordRow_.Step() ? ParseRecord(recordRow_.ColumnView(0)) : json();
    recordRow_.Reset();
    return std::make_shared<const json>(std::move(value));
}

TreeStore::Record TreeStore::LoadRecord(const std::string& encodedRoot) {
    NodeCache::Key key(encodedRoot, NodeCache::kRecord);
    if (!writer_) {
        // A reader leaves it to the cache to call back for the row, and passes floor_ so the
        // answer can be matched to its read transaction.
        return cache_.Record(key, floor_, [&] { return *ReadRecordRow(encodedRoot); });
    }
    // The writer sees its own transaction: what its jobs wrote, else the committed record.
    if (auto found = job_.records.find(encodedRoot); found != job_.records.end())
        return found->second;
    if (auto found = group_.records.find(encodedRoot); found != group_.records.end())
        return found->second;
    // After a clearing write above, the cache may still hold records this transaction has deleted,
    // so it is neither asked nor filled. Otherwise a record found in neither map is unchanged by
    // this transaction, and the row equals the committed one and may be cached before the commit.
    bool cacheable = !job_.clearedAbove && !group_.clearedAbove;
    if (cacheable) {
        if (Record cached = cache_.FindRecord(key)) return cached;
    }
    Record record = ReadRecordRow(encodedRoot);
    if (cacheable) cache_.KeepRecord(key, record);
    return record;
}

// text is written as given, so it must be the JSON of value; without it the value is serialized
// here.
void TreeStore::SaveRecord(const std::string& encodedRoot, Record value, const std::string* text) {
    if (value->is_null()) {
        recordDelete_.Bind(1, encodedRoot).Run();
    } else if (text) {
        recordInsert_.Bind(1, encodedRoot).Bind(2, *text).Run();
    } else {
        recordInsert_.Bind(1, encodedRoot).Bind(2, value->dump()).Run();
    }
    // A removed record is noted too, as null; without the entry LoadRecord would go on to find an
    // older copy in group_ or the cache.
    job_.records[encodedRoot] = std::move(value);
}

void TreeStore::PutInRecord(const TreePath& path, size_t depth, const json& stored) {
    TreePath root = path.Prefix(depth);
    std::string encodedRoot = Encode(root);
    DeleteLeavesAbove(root);
    if (path.depth() == depth) {
        SaveRecord(encodedRoot, std::make_shared<const json>(stored));
    } else {
        // Works on a copy, because the loaded record is shared with the cache and whoever else
        // holds it. Changing one field therefore rewrites the whole row.
        json value = *LoadRecord(encodedRoot);
        JsonTree::SetAt(value, path.RelativeTo(root), stored);
        SaveRecord(encodedRoot, std::make_shared<const json>(std::move(value)));
    }
    job_.paths.push_back(Encode(path));
}

// --- The tree above the records.

void TreeStore::DeleteLeavesAbove(const TreePath& path) {
    // A leaf on the way down would otherwise sit beside the new children.
    for (size_t n = 0; n < path.depth(); ++n) deleteLeaf_.Bind(1, Encode(path.Prefix(n))).Run();
}

void TreeStore::InsertLeaf(const std::string& encoded, const json& value) {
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

// keys and encoded name the same position and are shared by the whole recursion; each level
// restores them before its next child. From "a", child "b" makes "a\x01b", and the resize cuts it
// back to "a". An empty object above the records writes no row.
void TreeStore::InsertTree(std::vector<std::string>& keys, std::string& encoded,
                           const json& value) {
    if (layout_.IsRecordRoot(keys)) {
        SaveRecord(encoded, std::make_shared<const json>(value));
        return;
    }
    if (!value.is_object()) {
        InsertLeaf(encoded, value);
        return;
    }
    for (const auto& [key, item] : value.items()) {
        size_t size = encoded.size();
        if (!keys.empty()) encoded += kSep;
        encoded += key;
        keys.push_back(key);
        InsertTree(keys, encoded, item);
        keys.pop_back();
        encoded.resize(size);
    }
}

void TreeStore::PutAbove(const TreePath& path, const json& stored) {
    std::string encoded = Encode(path);
    if (path.IsRoot()) {
        deleteAll_.Run();
        recordDeleteAll_.Run();
    } else {
        // The range covers the path's own leaf as well as everything beneath it. The root has no
        // such upper bound, which is why it empties both tables instead.
        deleteRange_.Bind(1, encoded).Bind(2, encoded + kAfterSep).Run();
        recordDeleteRange_.Bind(1, encoded).Bind(2, encoded + kAfterSep).Run();
        DeleteLeavesAbove(path);
    }
    if (layout_.MayHoldRecords(path)) {
        // Records removed here may sit in the cache or among this transaction's writes.
        job_.clearedAbove = true;
        // Marks the records already written in this transaction as removed. This has to precede
        // InsertTree, whose SaveRecord calls then replace the marks for records the new value
        // brings back. While job_ itself is walked, the assignment hits an existing key and adds
        // none.
        auto gone = std::make_shared<const json>();
        for (const Written* written : {&group_, &job_}) {
            for (const auto& [root, record] : written->records) {
                // Comparing with the separator included keeps "ab" out when "a" is replaced.
                if (path.IsRoot() || root.compare(0, encoded.size() + 1, encoded + kSep) == 0)
                    job_.records[root] = gone;
            }
        }
    }
    if (!stored.is_null()) {
        std::vector<std::string> keys = path.keys();
        InsertTree(keys, encoded, stored);
    }
    job_.paths.push_back(Encode(path));
}

bool TreeStore::ExistsAbove(const TreePath& path) {
    if (path.IsRoot()) {
        // The record table is asked only when no leaf is found. Both statements are reset before
        // returning, since one left on a row would hold its read open.
        bool found = existsAny_.Step() || recordExistsAny_.Step();
        existsAny_.Reset();
        recordExistsAny_.Reset();
        return found;
    }
    std::string encoded = Encode(path);
    bool found = existsRange_.Bind(1, encoded).Bind(2, encoded + kAfterSep).Step();
    existsRange_.Reset();
    if (found) return true;
    found = recordExistsRange_.Bind(1, encoded).Bind(2, encoded + kAfterSep).Step();
    recordExistsRange_.Reset();
    return found;
}

// --- Reads.

const json* TreeStore::InRecord(const TreePath& path, size_t depth, Record& record) {
    // The returned pointer leads into *record, so the caller must keep record alive for as long as
    // it uses the node.
    record = LoadRecord(Encode(path.Prefix(depth)));
    return JsonTree::Find(*record, path.RelativeTo(path.Prefix(depth)));
}

void TreeStore::Look(const TreePath& path, const std::function<void(const json&)>& see) {
    if (size_t depth = layout_.RecordDepth(path)) {
        static const json kAbsent;
        Record record;
        const json* found = InRecord(path, depth, record);
        // see runs exactly once, with null for an absent node. Its argument may be a temporary, so
        // it must not keep the reference.
        see(found ? *found : kAbsent);
        return;
    }
    see(GetAbove(path));
}

json TreeStore::Get(const TreePath& path) {
    const size_t depth = layout_.RecordDepth(path);
    if (!depth) return GetAbove(path);
    Record record;
    const json* found = InRecord(path, depth, record);
    return found ? *found : json();
}

json TreeStore::GetAbove(const TreePath& path) {
    std::string encoded = Encode(path);
    Statement& st = path.IsRoot() ? selectAll_ : selectRange_;
    Statement& records = path.IsRoot() ? recordAll_ : recordRange_;
    if (!path.IsRoot()) {
        st.Bind(1, encoded).Bind(2, encoded + kAfterSep);
        records.Bind(1, encoded).Bind(2, encoded + kAfterSep);
    }
    json out;
    // Cuts off the path and its separator: for "a", the row "a\x01b\x01c" is placed at "b\x01c".
    // The root has neither, so its rows are used whole.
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
    // Every record lies strictly beneath a path above the records.
    while (records.Step())
        Place(out, records.ColumnView(0).substr(skip), ParseRecord(records.ColumnView(1)));
    records.Reset();
    return out;
}

bool TreeStore::Exists(const TreePath& path) {
    if (size_t depth = layout_.RecordDepth(path)) {
        Record record;
        return InRecord(path, depth, record) != nullptr;
    }
    return ExistsAbove(path);
}

json TreeStore::Probe(const TreePath& path, bool* isObject) {
    *isObject = false;
    if (size_t depth = layout_.RecordDepth(path)) {
        Record record;
        const json* found = InRecord(path, depth, record);
        if (!found) return nullptr;
        *isObject = found->is_object();
        return *isObject ? json() : *found;
    }
    std::string encoded = Encode(path);
    // An exact leaf is looked for first. If there is none, any row the existence check finds must
    // lie beneath the path, which makes it an inner node; a null result with isObject false means
    // absent.
    selectLeaf_.Bind(1, encoded);
    if (selectLeaf_.Step()) {
        json value = ReadValue(selectLeaf_, 0, 1);
        selectLeaf_.Reset();
        return value;
    }
    selectLeaf_.Reset();
    *isObject = ExistsAbove(path);
    return nullptr;
}

std::vector<std::string> TreeStore::ChildKeys(const TreePath& path) {
    std::vector<std::string> keys;
    if (size_t depth = layout_.RecordDepth(path)) {
        Record record;
        const json* found = InRecord(path, depth, record);
        if (found && found->is_object()) {
            for (const auto& [key, item] : found->items()) keys.push_back(key);
        }
        return keys;
    }
    std::string prefix = path.IsRoot() ? std::string() : Encode(path) + kSep;
    // For "a" the scan runs from "a\x01", just past the leaf "a" itself, up to "a" plus kAfterSep.
    std::string upper = path.IsRoot() ? std::string() : Encode(path) + kAfterSep;
    AddChildKeys(path.IsRoot() ? nextRootChild_ : nextChild_, path.IsRoot(), prefix, upper, keys);
    if (layout_.MayHoldRecords(path)) {
        AddChildKeys(path.IsRoot() ? nextRootRecord_ : nextRecord_, path.IsRoot(), prefix, upper,
                     keys);
        // One child can have rows in both tables, a leaf under b/x and a record under b/y for
        // example, and each scan would report "b". A single scan is already sorted and free of
        // duplicates.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }
    return keys;
}

void TreeStore::Put(const TreePath& path, std::shared_ptr<const json> stored,
                    const std::string* text) {
    size_t depth = layout_.RecordDepth(path);
    // Only a path that is exactly a record's root can keep the caller's pointer and text; others
    // take the general route and ignore text. The test for zero is needed because the root path
    // also has depth 0.
    if (!depth || depth != path.depth()) return Put(path, *stored);
    DeleteLeavesAbove(path);
    SaveRecord(Encode(path), std::move(stored), text);
    job_.paths.push_back(Encode(path));
}

void TreeStore::Put(const TreePath& path, const json& stored) {
    if (size_t depth = layout_.RecordDepth(path)) {
        PutInRecord(path, depth, stored);
    } else {
        PutAbove(path, stored);
    }
}

std::shared_ptr<const std::string> TreeStore::Answer(const TreePath& path, const std::string& form,
                                                     const std::function<std::string()>& compose) {
    // The writer's transaction may not be on disk yet; its reads are its own.
    if (writer_) return std::make_shared<const std::string>(compose());
    return cache_.Text(NodeCache::Key(Encode(path), form), floor_, compose);
}

// --- The writer's transaction.

void TreeStore::BeginJob() {
    job_ = Written();
}

// Call it with false once the job's savepoint has been undone: the notes in job_ are then dropped
// and earlier jobs in group_ stay untouched. When kept, a later job's record replaces an earlier
// one's, and clearedAbove stays set until the group ends.
void TreeStore::EndJob(bool kept) {
    if (kept) {
        group_.paths.insert(group_.paths.end(), job_.paths.begin(), job_.paths.end());
        for (auto& [root, record] : job_.records) group_.records[root] = std::move(record);
        group_.clearedAbove = group_.clearedAbove || job_.clearedAbove;
    }
    job_ = Written();
}

// Must follow a successful COMMIT, as it makes the new records visible to readers. The EndJob call
// picks up writes made outside a job; after a finished job it has nothing to add.
std::shared_ptr<void> TreeStore::Committed() {
    EndJob(true);
    // Copies the pointers, not the JSON values.
    std::vector<std::pair<std::string, Record>> records(group_.records.begin(),
                                                        group_.records.end());
    auto dropped = cache_.Commit(group_.paths, records);
    group_ = Written();
    return dropped;
}

// The cache needs no word of this: LoadRecord only gave it records that the transaction had not
// changed.
void TreeStore::RolledBack() {
    job_ = Written();
    group_ = Written();
}

void TreeStore::Relayout() {
    // Every row of either table lies beneath the root, whichever layout wrote it.
    json everything = Get(TreePath());
    // The tree is fully in memory before this call empties both tables, and InsertTree then splits
    // it by the current layout. The rewrite is noted in job_ like any Put, so the cache learns of
    // it through Committed.
    Put(TreePath(), everything);
}

}  // namespace cloud
