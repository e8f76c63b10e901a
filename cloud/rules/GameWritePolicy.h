#pragma once
// What the game assumes of players' writes and the rules language cannot say, held by the
// server for every write that is not an operator's:
// - a nickname registered in "list/nickname" passes the game's nickname rule, and an account
//   owns at most one (a rename removes the old name first, as the game does);
// - a leaderboard entry ("list/rank/<board>/<nickname>") is a whole number from 0 to
//   9,000,000,000,000,000,000, and an account whose "rankLimit" is set stays off the gold
//   board;
// - the nickname in a player's record is empty or the one registered to that player.

#include <string>
#include <vector>

#include "cloud/rules/PendingView.h"
#include "cloud/store/TreeIndex.h"

namespace cloud {

class GameWritePolicy {
  public:
    static constexpr int64_t kMaxBoardValue = 9'000'000'000'000'000'000;

    // uid is the writer's ("" when anonymous); after is the tree with the request applied and
    // index the committed one. Throws HttpError 400 for a value the game cannot use and 401
    // (Permission denied, as the rules answer) for a write this account may not make.
    static void Check(const std::vector<PendingView::Write>& writes, const std::string& uid,
                      TreeView& after, TreeIndex& index);
    // The nicknames registered to uid in the tree as committed (at most `limit` of them).
    static std::vector<std::string> NicknamesOf(const std::string& uid, TreeIndex& index,
                                                TreeView& tree, int64_t limit);
    // True when the account's record (as the view has it) carries "rankLimit": true.
    static bool IsRankLimited(const std::string& uid, TreeView& tree);

  private:
    static void CheckNicknames(const std::vector<TreePath>& entries, const std::string& uid,
                               TreeView& after, TreeIndex& index);
    static void CheckBoards(const std::vector<TreePath>& entries, const std::string& uid,
                            TreeView& after);
    static void CheckRecordNicknames(const std::vector<TreePath>& entries, TreeView& after);
};

}  // namespace cloud
