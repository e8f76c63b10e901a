#pragma once
// The JSON tree on one SQLite connection. Above the records (RecordLayout) only leaves are rows,
// keyed by their path with the keys joined by \x01, so a subtree is one contiguous key range and
// an empty object cannot exist. A record is one row of its own, keyed the same way, holding its
// stored form as JSON text; records are read through the shared NodeCache.
//
// A read connection takes the cache's generation before each read transaction (BeginRead). The
// writer's connection keeps the records its transaction wrote apart until the commit, job by job
// (BeginJob, EndJob), and hands them to the cache once they are on disk (Committed).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cloud/store/JsonTree.h"
#include "cloud/store/NodeCache.h"
#include "cloud/store/RecordLayout.h"
#include "cloud/store/Sqlite.h"
#include "cloud/store/TreePath.h"

namespace cloud {

class TreeStore {
  public:
    TreeStore(Sqlite& db, const RecordLayout& layout, NodeCache& cache, bool writer);
    static void CreateSchema(Sqlite& db);
    static std::string Encode(const TreePath& path);

    // The stored form of the subtree (objects only); null when absent.
    json Get(const TreePath& path);
    // Shows see the same, without a copy when the subtree lies in a record.
    void Look(const TreePath& path, const std::function<void(const json&)>& see);
    bool Exists(const TreePath& path);
    // A leaf's value, or nullptr when the node is absent; sets *isObject for an inner node.
    json Probe(const TreePath& path, bool* isObject);
    // The keys of the direct children, in byte order, without reading deeper.
    std::vector<std::string> ChildKeys(const TreePath& path);
    // Replaces the subtree with a value in stored form (null removes it).
    void Put(const TreePath& path, const json& stored);
    // The same, keeping the caller's value rather than a copy when it is a whole record; text,
    // when given, is that value as JSON (made where it costs the one writer nothing).
    void Put(const TreePath& path, std::shared_ptr<const json> stored,
             const std::string* text = nullptr);

    // An answer's text from the cache, or compose()'s (kept for the next read when it may be).
    // form tells the reads of one path apart ("" for the plain read).
    std::shared_ptr<const std::string> Answer(const TreePath& path, const std::string& form,
                                              const std::function<std::string()>& compose);

    // Read connections: a read transaction is about to begin.
    void BeginRead() { floor_ = cache_.Generation(); }
    // The writer: a job's writes begin; they are kept or undone with its savepoint.
    void BeginJob();
    void EndJob(bool kept);
    // The writer: the transaction is on disk (the cache learns of it), or was rolled back.
    // Committed returns what the cache let go, to be destroyed once the group is answered.
    std::shared_ptr<void> Committed();
    void RolledBack();

    // Rewrites the file into this layout (after the layout changed).
    void Relayout();

    Sqlite& db() { return db_; }

  private:
    using Record = std::shared_ptr<const json>;
    struct Written {
        std::vector<std::string> paths;         // encoded
        std::map<std::string, Record> records;  // encoded root -> value (null when removed)
        bool clearedAbove = false;              // a write above the records removed some
    };

    Record LoadRecord(const std::string& encodedRoot);
    // The node at path inside the record `depth` keys down, or nullptr; record keeps it alive.
    const json* InRecord(const TreePath& path, size_t depth, Record& record);
    // Get for a path above the records: its leaves' rows and the records beneath it.
    json GetAbove(const TreePath& path);
    Record ReadRecordRow(const std::string& encodedRoot);
    void SaveRecord(const std::string& encodedRoot, Record value,
                    const std::string* text = nullptr);
    void PutInRecord(const TreePath& path, size_t depth, const json& stored);
    void PutAbove(const TreePath& path, const json& stored);
    void InsertTree(std::vector<std::string>& keys, std::string& encoded, const json& value);
    void InsertLeaf(const std::string& encoded, const json& value);
    void DeleteLeavesAbove(const TreePath& path);
    bool ExistsAbove(const TreePath& path);

    Sqlite& db_;
    const RecordLayout& layout_;
    NodeCache& cache_;
    bool writer_;
    uint64_t floor_ = 0;
    Written group_, job_;
    Statement selectRange_, selectAll_, selectLeaf_, existsRange_, existsAny_, nextChild_,
        nextRootChild_, deleteRange_, deleteAll_, deleteLeaf_, insert_;
    Statement recordRange_, recordAll_, recordRow_, recordExistsRange_, recordExistsAny_,
        nextRecord_, nextRootRecord_, recordDeleteRange_, recordDeleteAll_, recordDelete_,
        recordInsert_;
};

}  // namespace cloud
