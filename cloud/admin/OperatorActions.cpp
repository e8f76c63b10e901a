#include "cloud/admin/OperatorActions.h"

#include <algorithm>
#include <future>

#include "cloud/HttpError.h"
#include "cloud/ServiceContext.h"
#include "cloud/WriteBody.h"
#include "cloud/admin/Mailbox.h"
#include "cloud/admin/TimeString.h"
#include "cloud/rules/StoreView.h"

namespace cloud {

namespace {

const char* const kBoards[] = {"gold", "sandbag", "highSandbag"};

TreePath BoardPath(const std::string& board) {
    if (std::find(std::begin(kBoards), std::end(kBoards), board) == std::end(kBoards)) {
        throw HttpError::BadRequest("a board is gold, sandbag or highSandbag");
    }
    return TreePath::Parse("list/rank/" + board);
}

}  // namespace

void OperatorActions::CheckActor(const std::string& actor) {
    bool control = std::any_of(actor.begin(), actor.end(),
                               [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    if (actor.empty() || actor.size() > kMaxActorBytes || control || !IsValidUtf8(actor)) {
        throw HttpError::BadRequest("an operator's name is 1 to 64 bytes of text");
    }
}

// One action's write job: what it changes, recorded for the streams and the audit trail.
struct OperatorActions::Edit {
    Connection& connection;
    AuditEntry entry;
    TreeChange change;

    json Read(const TreePath& path) { return JsonTree::ReadForm(connection.tree().Get(path)); }
    // Replaces the value at a path (in read form; null removes it).
    void Put(const TreePath& path, const json& value) {
        json stored = JsonTree::Normalize(value, path.depth());
        connection.tree().Put(path, stored);
        connection.index().Touch(path);
        if (change.writes.empty()) change.base = path;
        change.writes.emplace_back(path, std::move(stored));
    }
};

nlohmann::json BoardEntry::ToJson() const {
    return {{"position", position}, {"nickname", nickname}, {"value", value}};
}

nlohmann::json PlayerView::ToJson() const {
    return {{"nickname", nickname}, {"uid", uid}, {"userInfo", userInfo}, {"playerDT", playerDT}};
}

OperatorActions::OperatorActions(Database& db, const Clock& clock, AfterCommit afterCommit)
    : db_(db), clock_(clock), afterCommit_(std::move(afterCommit)) {}

OperatorActions OperatorActions::ForService(ServiceContext& context) {
    return OperatorActions(
        context.db, context.clock,
        [&context](const AuditEntry& entry, const TreeChange& change, Connection& connection) {
            context.log.Write(entry.LogLine());
            // What an operator wrote into an account is counted again at its next write.
            context.usage.Forget(change.writes);
            StoreView now(connection.tree());
            context.hub.Publish(change, context.rules, now, context.clock.NowMs());
        });
}

AuditEntry OperatorActions::Commit(const std::string& actor, const std::string& action,
                                   Apply apply) {
    CheckActor(actor);
    struct Pending {
        AuditEntry entry;
        TreeChange change;
        std::promise<void> committed;
    };
    auto pending = std::make_shared<Pending>();
    auto future = pending->committed.get_future();
    db_.writer().Submit(
        [this, pending, actor, action, apply = std::move(apply)](Connection& connection) {
            Edit edit{connection, {}, {}};
            edit.entry.actor = actor;
            edit.entry.action = action;
            edit.entry.at = clock_.NowSeconds();
            apply(connection, edit);
            if (edit.entry.target.empty()) edit.entry.target = edit.change.base.Slashed();
            AuditTrail(connection.sql()).Add(edit.entry);
            pending->entry = std::move(edit.entry);
            pending->change = std::move(edit.change);
        },
        [this, pending](std::exception_ptr error, Connection& connection) {
            if (error) return pending->committed.set_exception(error);
            if (afterCommit_) afterCommit_(pending->entry, pending->change, connection);
            pending->committed.set_value();
        });
    future.get();
    return pending->entry;
}

std::string OperatorActions::UidOf(Connection& connection, const std::string& nickname) {
    TreePath::CheckKey(nickname);
    json uid = connection.tree().Get(TreePath::Parse("list/nickname").Child(nickname));
    if (!uid.is_string() || uid.get_ref<const std::string&>().empty() ||
        !TreePath::ValidKey(uid.get_ref<const std::string&>())) {
        throw HttpError(404, "no player is called " + nickname);
    }
    return uid.get<std::string>();
}

// --- The server switch.

AuditEntry OperatorActions::SetServerOn(const std::string& actor, bool on) {
    return Commit(actor, "server.onoff", [on](Connection&, Edit& edit) {
        TreePath path = TreePath::Parse("server/onoff");
        edit.entry.before = edit.Read(path);
        edit.Put(path, on);
        edit.entry.after = on;
    });
}

AuditEntry OperatorActions::SetVersion(const std::string& actor, int64_t version) {
    if (version < 0) throw HttpError::BadRequest("a version is a whole number from 0");
    return Commit(actor, "server.version", [version](Connection&, Edit& edit) {
        TreePath path = TreePath::Parse("server/version");
        edit.entry.before = edit.Read(path);
        edit.Put(path, version);
        edit.entry.after = version;
    });
}

AuditEntry OperatorActions::SetNotice(const std::string& actor, const std::string& text) {
    if (!IsValidUtf8(text)) throw HttpError::BadRequest("a notice is UTF-8 text");
    return Commit(actor, "server.notice", [text](Connection&, Edit& edit) {
        TreePath path = TreePath::Parse("server/notice");
        edit.entry.before = edit.Read(path);
        // The game reads the notice as a list of lines and shows the first.
        edit.Put(path, json::array({text}));
        edit.entry.after = edit.Read(path);
    });
}

// --- The mailbox.

std::vector<MailEntry> OperatorActions::ListMails() {
    return db_.Read([](Connection& connection) { return Mailbox::List(connection); });
}

AuditEntry OperatorActions::AddMail(const std::string& actor, const std::string& code,
                                    const std::string& text, const std::string& expiry) {
    std::string entry = Mailbox::Compose(code, text, TimeString::Parse(expiry));
    return Commit(actor, "mail.add", [entry](Connection& connection, Edit& edit) {
        const int64_t next = Mailbox::NextIndex(connection);
        int64_t index = std::max<int64_t>(next, Mailbox::kFirstMail);
        // Entries 0 and 1 are never offered; a list made by hand may lack them.
        for (int64_t filler = next; filler < Mailbox::kFirstMail; ++filler) {
            edit.Put(Mailbox::ListPath().Child(std::to_string(filler)), "");
        }
        TreePath path = Mailbox::ListPath().Child(std::to_string(index));
        edit.Put(path, entry);
        edit.entry.target = path.Slashed();
        edit.entry.after = entry;
    });
}

AuditEntry OperatorActions::RemoveMail(const std::string& actor, int64_t index) {
    if (index < Mailbox::kFirstMail) {
        throw HttpError::BadRequest("mails are numbered from 2; 0 and 1 are never offered");
    }
    return Commit(actor, "mail.remove", [index](Connection&, Edit& edit) {
        TreePath path = Mailbox::ListPath().Child(std::to_string(index));
        edit.entry.before = edit.Read(path);
        if (!edit.entry.before.is_string() || edit.entry.before == "") {
            throw HttpError(404, "there is no mail " + std::to_string(index));
        }
        edit.Put(path, "");
        edit.entry.after = "";
    });
}

AuditEntry OperatorActions::SetMailboxOn(const std::string& actor, bool on) {
    return Commit(actor, "mail.onoff", [on](Connection&, Edit& edit) {
        TreePath path = Mailbox::ListPath().Parent().Child("onoff");
        edit.entry.before = edit.Read(path);
        edit.Put(path, on);
        edit.entry.after = on;
    });
}

// --- Players.

PlayerView OperatorActions::FindPlayer(const std::string& nickname) {
    return db_.Read([&](Connection& connection) {
        PlayerView view;
        view.nickname = nickname;
        view.uid = UidOf(connection, nickname);
        TreePath user = TreePath::Parse("user").Child(view.uid);
        view.userInfo = JsonTree::ReadForm(connection.tree().Get(user.Child("userInfo")));
        view.playerDT = JsonTree::ReadForm(connection.tree().Get(user.Child("playerDT")));
        return view;
    });
}

AuditEntry OperatorActions::SetUserInfoKey(const std::string& actor, const std::string& action,
                                           const std::string& nickname, const json& children) {
    return Commit(actor, action, [nickname, children](Connection& connection, Edit& edit) {
        TreePath userInfo =
            TreePath::Parse("user").Child(UidOf(connection, nickname)).Child("userInfo");
        // Keys written into a missing record would make the game take it for a whole one.
        if (!connection.tree().Exists(userInfo)) {
            throw HttpError(409, nickname + " has no account record yet");
        }
        edit.entry.target = userInfo.Slashed();
        edit.entry.before = json::object();
        for (const auto& [key, value] : children.items()) {
            TreePath path = userInfo.Child(key);
            edit.entry.before[key] = edit.Read(path);
            edit.Put(path, value);
        }
        edit.entry.after = children;
    });
}

AuditEntry OperatorActions::BanChat(const std::string& actor, const std::string& nickname,
                                    const std::string& until) {
    std::string time = until.empty() ? "" : TimeString::Parse(until);
    return SetUserInfoKey(actor, "player.ban", nickname, {{"loginLimitTime", time}});
}

AuditEntry OperatorActions::SetRankLimit(const std::string& actor, const std::string& nickname,
                                         bool on) {
    return SetUserInfoKey(actor, "player.rankLimit", nickname, {{"rankLimit", on}});
}

AuditEntry OperatorActions::ResetReload(const std::string& actor, const std::string& nickname) {
    return SetUserInfoKey(actor, "player.resetReload", nickname,
                          {{"reloadCount", 0}, {"reloadTime", ""}});
}

// --- Leaderboards.

std::vector<BoardEntry> OperatorActions::ReadBoard(const std::string& board, int64_t limit) {
    TreePath path = BoardPath(board);
    if (limit < 1 || limit > kMaxBoardRows) {
        throw HttpError::BadRequest("a board is read 1 to 1000 rows at a time");
    }
    return db_.Read([&](Connection& connection) {
        IndexQuery query;
        query.key = ".value";
        query.limitToLast = limit;
        std::vector<std::string> keys = connection.index().Select(path, query);
        std::vector<BoardEntry> rows;
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            rows.push_back({static_cast<int64_t>(rows.size()) + 1, *key,
                            JsonTree::ReadForm(connection.tree().Get(path.Child(*key)))});
        }
        return rows;
    });
}

AuditEntry OperatorActions::RemoveBoardEntry(const std::string& actor, const std::string& board,
                                             const std::string& nickname) {
    TreePath::CheckKey(nickname);
    TreePath path = BoardPath(board).Child(nickname);
    return Commit(actor, "board.remove", [path, nickname](Connection&, Edit& edit) {
        edit.entry.before = edit.Read(path);
        if (edit.entry.before.is_null()) {
            throw HttpError(404, nickname + " is not on the board");
        }
        edit.Put(path, nullptr);
    });
}

// --- The tree.

nlohmann::json OperatorActions::ReadTree(const std::string& path) {
    TreePath treePath = TreePath::Parse(path);
    return db_.Read([&](Connection& connection) {
        return JsonTree::ReadForm(connection.tree().Get(treePath));
    });
}

AuditEntry OperatorActions::WriteTree(const std::string& actor, const std::string& method,
                                      const std::string& path, const std::string& body,
                                      nlohmann::json* answer) {
    static const std::pair<const char*, const char*> kActions[] = {{"PUT", "tree.set"},
                                                                   {"PATCH", "tree.update"},
                                                                   {"POST", "tree.push"},
                                                                   {"DELETE", "tree.remove"}};
    auto known = std::find_if(std::begin(kActions), std::end(kActions),
                              [&](const auto& a) { return method == a.first; });
    if (known == std::end(kActions)) throw HttpError(405, "Method not allowed");
    TreePath treePath = TreePath::Parse(path);
    std::string echo;
    std::string pushId;
    auto writes = WriteBody::WritesOf(http::string_to_verb(method), treePath, body, &echo, &pushId,
                                      pushIds_, clock_.NowMs(), nullptr);
    if (answer) *answer = pushId.empty() ? json::parse(echo) : json{{"name", pushId}};
    TreePath changed = pushId.empty() ? treePath : treePath.Child(pushId);
    bool isPatch = method == "PATCH";
    return Commit(actor, known->second, [=](Connection& connection, Edit& edit) {
        edit.entry.target = changed.Slashed();
        edit.entry.before = edit.Read(changed);
        for (const auto& [written, stored] : writes) {
            connection.tree().Put(written, stored);
            connection.index().Touch(written);
        }
        edit.change = {treePath, isPatch, writes};
        edit.entry.after = edit.Read(changed);
    });
}

std::vector<AuditEntry> OperatorActions::ReadAudit(int64_t limit, int64_t beforeId) {
    if (limit < 1 || limit > kMaxBoardRows) {
        throw HttpError::BadRequest("the audit trail is read 1 to 1000 entries at a time");
    }
    return db_.Read([&](Connection& connection) {
        return AuditTrail(connection.sql()).Newest(limit, beforeId);
    });
}

}  // namespace cloud
