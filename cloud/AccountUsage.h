#pragma once
// The bytes each player keeps under "user/<uid>" (every leaf's path below that node and its
// value), so that a write past the account's quota is refused. Counted once from the tree
// when an account first writes, then kept up by each write's difference; an operator's write
// makes the count be taken again. Used on the writer thread only.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cloud/rules/PendingView.h"
#include "cloud/store/TreeStore.h"

namespace cloud {

class AccountUsage {
  public:
    // The bytes each write's value would keep in its account (0 for a write outside the
    // accounts): pure, so the request's thread works them out rather than the one writer.
    static std::vector<int64_t> Sizes(const std::vector<PendingView::Write>& writes);
    // Takes in a player's writes (with their Sizes), or throws HttpError 413 (and takes in
    // nothing) when an account would keep more than limit bytes.
    void Admit(const std::vector<PendingView::Write>& writes, const std::vector<int64_t>& sizes,
               TreeStore& tree, int64_t limit);
    // An operator's writes: the counts they may change are forgotten.
    void Forget(const std::vector<PendingView::Write>& writes);

    // The bytes of a stored value whose path below its account is prefixBytes long.
    static int64_t Bytes(const json& stored, int64_t prefixBytes);

  private:
    static constexpr size_t kMaxAccounts = 100000;
    int64_t Counted(const std::string& uid, TreeStore& tree);

    std::unordered_map<std::string, int64_t> bytes_;
};

}  // namespace cloud
