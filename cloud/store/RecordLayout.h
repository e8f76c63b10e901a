#pragma once
// Which subtrees the store keeps whole, one row each: a record is read, written and cached as
// one JSON document, and a write inside it patches that document. Everything above the records
// is kept a leaf to a row.

#include <string>
#include <vector>

#include "cloud/store/TreePath.h"

namespace cloud {

class RecordLayout {
  public:
    // Each pattern names the keys from the root to a record's root; "$" matches any key. No
    // pattern may lie within another's records. Throws std::invalid_argument.
    explicit RecordLayout(std::vector<std::vector<std::string>> patterns);
    // The game's: the children of user/<uid> (the player record playerDT and the account
    // record userInfo), which the game uploads whole and patches a field at a time.
    static RecordLayout Game();

    // The depth of the record root at or above the path; 0 when the path lies above every
    // record (or beside them all).
    size_t RecordDepth(const TreePath& path) const;
    // Whether records may lie strictly beneath the path.
    bool MayHoldRecords(const TreePath& path) const;
    // Whether the keys (a path from the root) name a record root.
    bool IsRecordRoot(const std::vector<std::string>& keys) const;
    // Changes whenever the layout does, so a file laid out otherwise is rewritten.
    std::string Signature() const;

  private:
    static bool Matches(const std::vector<std::string>& pattern,
                        const std::vector<std::string>& keys, size_t count);

    std::vector<std::vector<std::string>> patterns_;
};

}  // namespace cloud
