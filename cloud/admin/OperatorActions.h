#pragma once
// Everything an operator may do to the game's records, one function per action. The command
// line (`changgo-cloud admin`, local or through the server's /admin endpoints) and the operator
// console change the records only through these, so each change is checked the same way and
// lands in the audit trail with who made it and the values before and after. The entry is
// written in the same transaction as the change: either both are on disk or neither is.
//
//     OperatorActions actions(db, clock, afterCommit);  // the service makes one (ForService)
//     AuditEntry e = actions.AddMail("kim", "coin100", "점검 보상", "2025-1-31");
//     actions.BanChat("kim", "철수", "2025-2-1");        // no chat up to and with that day
//     actions.SetRankLimit("kim", "철수", true);
//     std::vector<BoardEntry> top = actions.ReadBoard("gold", 100);
//
// `actor` is the operator's name as given (1 to 64 bytes of UTF-8, no control characters); the
// admin key proves only that the caller is an operator. Every function may be called from any
// thread; a change waits for its commit. Failures throw HttpError, and nothing is written: 400
// for a malformed argument, 404 for an unknown player or mail, 409 for a record that cannot take
// the change (a player without an account record, a mail list that is not a list).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cloud/Clock.h"
#include "cloud/admin/AuditTrail.h"
#include "cloud/admin/Mailbox.h"
#include "cloud/store/Database.h"
#include "cloud/store/PushId.h"
#include "cloud/stream/TreeChange.h"

namespace cloud {

struct ServiceContext;

// One row of a leaderboard, best first.
struct BoardEntry {
    int64_t position = 0;  // 1 for the best
    std::string nickname;
    nlohmann::json value;  // a number, unless someone stored something else
    nlohmann::json ToJson() const;
};

// A player by nickname, as operators look one up.
struct PlayerView {
    std::string nickname, uid;
    nlohmann::json userInfo;  // the account record (null when there is none yet)
    nlohmann::json playerDT;  // the player record, to be read only
    nlohmann::json ToJson() const;
};

class OperatorActions {
  public:
    // Called on the writer's thread once a change is on disk, with its audit entry and the tree
    // writes it made (for the streams watching them); `connection` sees the committed tree.
    using AfterCommit =
        std::function<void(const AuditEntry&, const TreeChange&, Connection& connection)>;

    static constexpr int64_t kMaxActorBytes = 64;
    // An operator's name as the audit trail keeps it: 1 to kMaxActorBytes bytes of one-line
    // text; throws HttpError 400.
    static void CheckActor(const std::string& actor);
    static constexpr int64_t kMaxBoardRows = 1000;

    OperatorActions(Database& db, const Clock& clock, AfterCommit afterCommit = {});
    // The running service's: changes reach the streams that watch them and the request log.
    static OperatorActions ForService(ServiceContext& context);

    // --- The server switch, version and notice ("server").
    AuditEntry SetServerOn(const std::string& actor, bool on);
    AuditEntry SetVersion(const std::string& actor, int64_t version);
    AuditEntry SetNotice(const std::string& actor, const std::string& text);

    // --- The mailbox. A mail is "CODE_TEXT_EXPIRY"; every player is offered each new one once,
    // at the next start, until its expiry date. Entries 0 and 1 are never offered.
    std::vector<MailEntry> ListMails();
    // Appends a mail; code and text without "_", the expiry a date (TimeString). The entry's
    // target names the index it got.
    AuditEntry AddMail(const std::string& actor, const std::string& code, const std::string& text,
                       const std::string& expiry);
    // Empties the mail's entry (players who have not been offered it yet never will be). The
    // entry keeps its place: players remember how far down the list they have been offered, so
    // moving the later mails up would hide them from some and offer others one twice.
    AuditEntry RemoveMail(const std::string& actor, int64_t index);
    // The mailbox's switch ("onoff"): closed, nothing is offered and nobody's place moves.
    AuditEntry SetMailboxOn(const std::string& actor, bool on);

    // --- Players, by nickname.
    PlayerView FindPlayer(const std::string& nickname);
    // No chat up to and with the day of `until` (a date, TimeString); "" lifts the ban.
    AuditEntry BanChat(const std::string& actor, const std::string& nickname,
                       const std::string& until);
    // rankLimit: the player is kept off the boards it shows and its chat lines are dropped.
    AuditEntry SetRankLimit(const std::string& actor, const std::string& nickname, bool on);
    // Clears the count of record restores from the cloud and its lock-out time.
    AuditEntry ResetReload(const std::string& actor, const std::string& nickname);

    // --- The leaderboards "gold", "sandbag" and "highSandbag".
    // The best `limit` rows (1 … kMaxBoardRows), best first.
    std::vector<BoardEntry> ReadBoard(const std::string& board, int64_t limit);
    AuditEntry RemoveBoardEntry(const std::string& actor, const std::string& board,
                                const std::string& nickname);

    // --- The tree itself, without rules. method is "PUT", "PATCH", "POST" or "DELETE" with a
    // body as the REST protocol takes it ("" for DELETE); *answer gets what the protocol answers.
    nlohmann::json ReadTree(const std::string& path);
    AuditEntry WriteTree(const std::string& actor, const std::string& method,
                         const std::string& path, const std::string& body,
                         nlohmann::json* answer = nullptr);

    // --- The audit trail, newest first (AuditTrail::Newest).
    std::vector<AuditEntry> ReadAudit(int64_t limit, int64_t beforeId = 0);

  private:
    struct Edit;
    using Apply = std::function<void(Connection&, Edit&)>;
    // Runs apply in one write job with the audit entry it fills in, and waits for the commit.
    AuditEntry Commit(const std::string& actor, const std::string& action, Apply apply);
    // The uid registered for a nickname; throws 404.
    static std::string UidOf(Connection& connection, const std::string& nickname);
    AuditEntry SetUserInfoKey(const std::string& actor, const std::string& action,
                              const std::string& nickname, const nlohmann::json& children);

    Database& db_;
    const Clock& clock_;
    AfterCommit afterCommit_;
    PushId pushIds_;
};

}  // namespace cloud
