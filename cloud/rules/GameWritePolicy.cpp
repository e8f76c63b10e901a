/*
 * Decides whether a player's writes to nicknames, leaderboards and player records may go ahead,
 * and throws an HttpError if not. Check first turns the writes into the paths of the entries they
 * touch, because a write may land above, on or below an entry. Each rule then reads the entry's
 * value from the after view instead of from the write, so several writes in one request are judged
 * by their joint result.
 */
#include "cloud/rules/GameWritePolicy.h"

#include <algorithm>

#include "cloud/HttpError.h"
#include "cloud/rules/NicknameRule.h"

namespace cloud {

namespace {

const TreePath kNicknames = TreePath::Parse("list/nickname");

// The nodes matching a pattern of keys ("" matches any key) that one write replaces: the one
// it lies in, or those its value holds.
void Collect(const std::vector<std::string>& pattern, const TreePath& path, const json& value,
             std::vector<TreePath>& out) {
    // For the pattern list, nickname, "" a write at "list" of {"nickname": {"Moon": "u1"}} matches
    // one key, then descends through nickname to list/nickname/Moon. A write below an entry is cut
    // back to the entry by Prefix. A scalar or null above the entries yields none.
    size_t common = std::min(pattern.size(), path.depth());
    for (size_t i = 0; i < common; ++i) {
        if (!pattern[i].empty() && pattern[i] != path.keys()[i]) return;
    }
    if (path.depth() >= pattern.size()) {
        out.push_back(path.Prefix(pattern.size()));
        return;
    }
    if (!value.is_object()) return;
    const std::string& next = pattern[path.depth()];
    for (const auto& [key, child] : value.items()) {
        if (next.empty() || next == key) Collect(pattern, path.Child(key), child, out);
    }
}

std::vector<TreePath> Entries(const std::vector<std::string>& pattern,
                              const std::vector<PendingView::Write>& writes) {
    std::vector<TreePath> out;
    for (const auto& [path, value] : writes) Collect(pattern, path, value, out);
    return out;
}

}  // namespace

void GameWritePolicy::Check(const std::vector<PendingView::Write>& writes, const std::string& uid,
                            TreeView& after, TreeIndex& index) {
    CheckNicknames(Entries({"list", "nickname", ""}, writes), uid, after, index);
    CheckBoards(Entries({"list", "rank", "", ""}, writes), uid, after);
    CheckRecordNicknames(Entries({"user", "", "playerDT", "nickname"}, writes), after);
}

std::vector<std::string> GameWritePolicy::NicknamesOf(const std::string& uid, TreeIndex& index,
                                                      TreeView& tree, int64_t limit) {
    // The index finds the names whose value is the uid without reading the registry. Both ways
    // return at most limit names.
    if (index.Find(kNicknames, ".value")) {
        IndexQuery query;
        query.key = ".value";
        query.equalTo = uid;
        query.limitToFirst = limit;
        return index.Select(kNicknames, query);
    }
    // A rules file without the index: the registry is read whole.
    std::vector<std::string> out;
    json registry = tree.Get(kNicknames);
    if (!registry.is_object()) return out;
    for (const auto& [name, owner] : registry.items()) {
        if (owner == json(uid) && static_cast<int64_t>(out.size()) < limit) out.push_back(name);
    }
    return out;
}

bool GameWritePolicy::IsRankLimited(const std::string& uid, TreeView& tree) {
    // The uid becomes a path key below, so one that cannot be a key counts as not limited. Only
    // the boolean true sets the limit, not a missing value or a string.
    if (!TreePath::ValidKey(uid)) return false;
    return tree.Get(TreePath::Parse("user").Child(uid).Append(
               TreePath::Parse("userInfo/rankLimit"))) == json(true);
}

// An entry that ends up holding the uid is registered; one that is gone or holds something else is
// released. Renaming Moon to Star: Moon is owned, Star is added, Moon is erased as released, and
// the one name left passes. Without Moon's removal two remain and the request is denied.
void GameWritePolicy::CheckNicknames(const std::vector<TreePath>& entries, const std::string& uid,
                                     TreeView& after, TreeIndex& index) {
    std::vector<std::string> registered, released;
    for (const auto& entry : entries) {
        const std::string& name = entry.keys().back();
        if (after.Get(entry) == json(uid)) {
            if (!NicknameRule::Allows(name)) {
                throw HttpError::BadRequest(
                    "Invalid nickname; 2 to 8 letters, digits or Hangul, without signs");
            }
            registered.push_back(name);
        } else {
            released.push_back(name);
        }
    }
    if (registered.empty()) return;
    // The committed registry, less what this request releases, plus what it registers.
    std::vector<std::string> owned = NicknamesOf(uid, index, after, 3);
    for (const auto& name : registered) {
        // A name already owned, or touched by two writes, must count once, or rewriting it would
        // look like a second nickname.
        if (std::find(owned.begin(), owned.end(), name) == owned.end()) owned.push_back(name);
    }
    std::erase_if(owned, [&](const std::string& name) {
        return std::find(released.begin(), released.end(), name) != released.end();
    });
    if (owned.size() > 1) {
        // An account has one nickname: a rename removes the old one first.
        throw HttpError::Denied();
    }
}

void GameWritePolicy::CheckBoards(const std::vector<TreePath>& entries, const std::string& uid,
                                  TreeView& after) {
    bool goldWritten = false;
    for (const auto& entry : entries) {
        json value = after.Get(entry);
        if (value.is_null()) continue;  // removals are always allowed
        goldWritten = goldWritten || entry.keys()[2] == "gold";
        // The integer test comes first, as get would convert a fraction. An unsigned value too
        // large for int64_t turns negative, 9223372036854775808 into -9223372036854775808, so the
        // test against 0 refuses it too.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
            value.get<int64_t>() > kMaxBoardValue) {
            throw HttpError::BadRequest(
                "Invalid data; a leaderboard value is a whole number from 0 to "
                "9000000000000000000");
        }
    }
    // The sandbag boards take a limited player's records: the game writes them regardless.
    if (goldWritten && IsRankLimited(uid, after)) {
        throw HttpError::Denied();  // the account is kept off the boards
    }
}

void GameWritePolicy::CheckRecordNicknames(const std::vector<TreePath>& entries, TreeView& after) {
    for (const auto& entry : entries) {
        json value = after.Get(entry);
        if (value.is_null() || value == json("")) continue;
        // The record's player, taken from the path user/<uid>/playerDT/nickname, who need not be
        // the one writing.
        const std::string& owner = entry.keys()[1];
        // The order matters: get_ref throws on a value that is not a string, and the name must be
        // a valid key before it goes into a path. The registry is read from after, so one request
        // can register a name and put it in the record.
        if (!value.is_string() || !TreePath::ValidKey(value.get_ref<const std::string&>()) ||
            after.Get(kNicknames.Child(value.get_ref<const std::string&>())) != json(owner)) {
            throw HttpError::Denied();  // not the nickname registered to the record's player
        }
    }
}

}  // namespace cloud
