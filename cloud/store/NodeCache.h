#pragma once
// The hot part of the tree in memory, shared by every connection: whole records (parsed) and
// the serialised answers of reads, by encoded path and by the form of the read.
//
// The writer keeps it exact: after each commit, and before any of the commit's writes is
// acknowledged, it drops every entry at, above or below a written path and puts in the records
// it wrote. A reader fills an entry only from a snapshot that no commit since can have changed:
// it takes the commit generation before its snapshot begins, leaves a claim on the entry while
// it reads, and keeps its value only if that claim is still there (a commit in between removes
// it) and no commit came between its snapshot and its claim.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "cloud/store/JsonTree.h"

namespace cloud {

class NodeCache {
  public:
    // The encoded path and the form: kRecord for a record, else the read's own description.
    using Key = std::pair<std::string, std::string>;
    static constexpr const char* kRecord = "record";
    static constexpr size_t kDefaultBudget = size_t{256} << 20;

    explicit NodeCache(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    // The generation of the last commit; a reader takes it before its snapshot begins.
    uint64_t Generation() const;

    // The cached record, or load()'s result (kept when the reader's snapshot, begun after
    // generation `floor`, is still current).
    std::shared_ptr<const json> Record(const Key& key, uint64_t floor,
                                       const std::function<json()>& load);
    // The same for an answer's text.
    std::shared_ptr<const std::string> Text(const Key& key, uint64_t floor,
                                            const std::function<std::string()>& compose);

    // The writer: a committed record as the file holds it now (null when absent), or nothing.
    std::shared_ptr<const json> FindRecord(const Key& key) const;
    void KeepRecord(const Key& key, std::shared_ptr<const json> record);
    // After a commit: drops what the written paths (encoded) touched, keeps the records as
    // written, and starts the next generation. Returns what it dropped, for the caller to
    // destroy where it likes.
    std::shared_ptr<void> Commit(
        const std::vector<std::string>& written,
        const std::vector<std::pair<std::string, std::shared_ptr<const json>>>& records);

    size_t bytes() const;

  private:
    struct Entry {
        uint64_t claim = 0;  // nonzero while a reader fills it
        std::shared_ptr<const json> record;
        std::shared_ptr<const std::string> text;
        size_t bytes = 0;
    };
    using Map = std::map<Key, Entry>;

    // Claims an absent entry for a reader whose snapshot floor is still the generation; 0 when
    // it may not fill it.
    uint64_t Claim(const Key& key, uint64_t floor);
    // Fills a claimed entry; false when the claim was lost.
    Entry* Claimed(const Key& key, uint64_t claim);
    // make()'s value; a failure gives up the claim.
    template <class T, class F>
    std::shared_ptr<T> Filled(const Key& key, uint64_t claim, const F& make);
    void Store(Map::iterator at, Entry entry);
    // Dropped entries are destroyed once the lock is released (a record is hundreds of nodes).
    void Drop(Map::iterator at);
    std::vector<Entry> TakeDropped();
    void DropPath(const std::string& encoded);
    void DropBelow(const std::string& encoded);
    void Trim();

    mutable std::mutex mutex_;
    Map entries_;
    std::vector<Entry> dropped_;
    uint64_t generation_ = 0;
    uint64_t nextClaim_ = 0;
    size_t bytes_ = 0;
    size_t budget_;
};

}  // namespace cloud
