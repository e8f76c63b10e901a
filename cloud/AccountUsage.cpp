/*
 * Works out how many bytes a batch of writes adds to each account and refuses the batch when an
 * account would pass its limit. Sizes measures the new values without the tree; Admit takes those
 * sizes in the same order as the writes, subtracts what the tree holds now and compares the result
 * with the cached count. Admit must therefore run before the writes are put into the tree. Forget
 * drops cached counts, and the next Counted call walks the account again.
 */
#include "cloud/AccountUsage.h"

#include <map>

#include "cloud/HttpError.h"

namespace cloud {

namespace {

// Has to hold before keys()[1] is read as the uid; the bare "user" node has depth 1 and fails.
bool InAccount(const TreePath& path) {
    return path.depth() >= 2 && path.keys()[0] == "user";
}

TreePath AccountPath(const std::string& uid) {
    return TreePath::Parse("user").Child(uid);
}

// The length of the path as "a/b/c" below its account.
int64_t PrefixBytes(const TreePath& path) {
    const std::string& uid = path.keys()[1];
    return static_cast<int64_t>(path.RelativeTo(AccountPath(uid)).str().size());
}

}  // namespace

// Sums path and value over every leaf. With prefixBytes 0, {"a":{"b":"xy"}} gives "a" a path of 1,
// "a/b" a path of 3, and 3 + 2 = 5 bytes in all. Null counts 0, so a deletion yields a negative
// change.
int64_t AccountUsage::Bytes(const json& stored, int64_t prefixBytes) {
    if (stored.is_null()) return 0;
    if (!stored.is_object()) {
        int64_t value = stored.is_string()
                            ? static_cast<int64_t>(stored.get_ref<const std::string&>().size())
                            : 8;
        return prefixBytes + value;
    }
    int64_t total = 0;
    for (const auto& [key, child] : stored.items()) {
        // The leaf's path as "a/b/c" below the account.
        int64_t below = prefixBytes + (prefixBytes ? 1 : 0) + static_cast<int64_t>(key.size());
        total += Bytes(child, below);
    }
    return total;
}

int64_t AccountUsage::Counted(const std::string& uid, TreeStore& tree) {
    auto found = bytes_.find(uid);
    if (found != bytes_.end()) return found->second;
    int64_t counted = Bytes(tree.Get(AccountPath(uid)), 0);
    if (bytes_.size() >= kMaxAccounts) bytes_.clear();  // counted again when they write
    bytes_[uid] = counted;
    return counted;
}

std::vector<int64_t> AccountUsage::Sizes(const std::vector<PendingView::Write>& writes) {
    std::vector<int64_t> sizes(writes.size(), 0);
    for (size_t i = 0; i < writes.size(); ++i) {
        const auto& [path, value] = writes[i];
        if (InAccount(path)) sizes[i] = Bytes(value, PrefixBytes(path));
    }
    return sizes;
}

void AccountUsage::Admit(const std::vector<PendingView::Write>& writes,
                         const std::vector<int64_t>& sizes, TreeStore& tree, int64_t limit) {
    std::map<std::string, int64_t> change;
    for (size_t i = 0; i < writes.size(); ++i) {
        const TreePath& path = writes[i].first;
        if (!InAccount(path)) continue;
        int64_t before = 0;
        tree.Look(path, [&](const json& stored) { before = Bytes(stored, PrefixBytes(path)); });
        change[path.keys()[1]] += sizes[i] - before;
    }
    for (auto& [uid, delta] : change) {
        // A batch that shrinks an account or leaves it level passes even when the account is
        // already over the limit.
        if (delta <= 0 || Counted(uid, tree) + delta <= limit) continue;
        // The count may have drifted above the tree (a leaf replaced by children of its own
        // is not subtracted), so it is taken again before refusing.
        bytes_.erase(uid);
        if (Counted(uid, tree) + delta > limit) {
            throw HttpError(413, "Invalid data; an account may keep at most " +
                                     std::to_string(limit) + " bytes");
        }
    }
    // Runs only after every account has passed, so a refusal adds no change to the counts.
    for (const auto& [uid, delta] : change) bytes_[uid] = Counted(uid, tree) + delta;
}

void AccountUsage::Forget(const std::vector<PendingView::Write>& writes) {
    for (const auto& [path, value] : writes) {
        if (InAccount(path)) {
            bytes_.erase(path.keys()[1]);
        } else if (path.IsRoot() || path.keys()[0] == "user") {
            bytes_.clear();
        }
    }
}

}  // namespace cloud
