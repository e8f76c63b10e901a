// The operators' actions on a database of their own: what each changes, what it refuses, and
// the audit trail that every change leaves in the same transaction.

#include <gtest/gtest.h>

#include "cloud/HttpError.h"
#include "cloud/admin/OperatorActions.h"
#include "cloud/admin/TimeString.h"
#include "cloud/rules/Rules.h"
#include "tests/support/TestCloud.h"

namespace {

using cloud::AuditEntry;
using cloud::HttpError;
using cloudtest::json;

class OperatorActionsTest : public testing::Test {
  protected:
    // Calls the actions directly, without a server. The members are built in the order of their
    // declaration: the folder gives the database its path, and the actions take the database and
    // the clock, so that order must stay.
    OperatorActionsTest()
        : db(folder.path() + "/cloud.db", cloud::Rules::Builtin().Indexes()), actions(db, clock) {}

    // A player as the game registers one: the nickname, the account record and a record.
    std::string AddPlayer(const std::string& nickname, bool withAccount = true) {
        // The uid follows from the nickname, so tests can tell it in advance. With withAccount
        // false the nickname leads to a uid that has no user record. These writes are audited too:
        // two entries with an account, one without.
        std::string uid = "uid-" + nickname;
        actions.WriteTree("setup", "PUT", "list/nickname/" + nickname, json(uid).dump());
        if (withAccount) {
            // The nickname is pasted into the JSON unescaped, so it must hold no quote or
            // backslash.
            actions.WriteTree("setup", "PUT", "user/" + uid,
                              R"({"userInfo": {"postIndex": 0, "loginLimitTime": "",
                                  "rankLimit": false, "reloadCount": 4,
                                  "reloadTime": "2025-1-1-0-0-0"},
                                  "playerDT": {"nickname": ")" +
                                  nickname + R"(", "gold": 5}})");
        }
        return uid;
    }
    // Counts at most 1000 entries; a test with more would no longer see the number grow.
    int64_t AuditSize() { return static_cast<int64_t>(actions.ReadAudit(1000).size()); }
    // Expects the call to throw HttpError with that status and to change nothing at all.
    template <class F>
    void ExpectRefused(int status, F&& call) {
        // The whole tree and the length of the trail are taken first and compared after the call,
        // so a change that was half made or wrongly audited shows up.
        json before = actions.ReadTree("");
        int64_t entries = AuditSize();
        try {
            call();
            // Records the failure without leaving the function, so the comparisons below still
            // run. An exception of another type is not caught here and fails the test by itself.
            ADD_FAILURE() << "not refused";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.status(), status) << e.what();
        }
        EXPECT_EQ(actions.ReadTree(""), before);
        EXPECT_EQ(AuditSize(), entries);
    }

    cloudtest::TempDir folder;
    // A fixed time, so the time of an audit entry can be compared exactly.
    cloud::Clock clock{0, 1'750'000'000};
    cloud::Database db;
    cloud::OperatorActions actions;
};

TEST_F(OperatorActionsTest, EveryChangeIsInTheTrailNewestFirstWithWhoWhatWhenBeforeAndAfter) {
    actions.SetServerOn("kim", false);
    actions.SetVersion("lee", 44);
    actions.SetNotice("park", "점검 안내");
    std::vector<AuditEntry> trail = actions.ReadAudit(10);
    ASSERT_EQ(trail.size(), 3u);
    struct Row {
        const char *actor, *action, *target, *before, *after;
    };
    // Newest first, the reverse of the calls above. The "before" values are those a new database
    // starts with: switch on, version 0, one empty notice.
    const Row expected[] = {
        {"park", "server.notice", "/server/notice", R"([""])", R"(["점검 안내"])"},
        {"lee", "server.version", "/server/version", "0", "44"},
        {"kim", "server.onoff", "/server/onoff", "true", "false"},
    };
    for (size_t i = 0; i < trail.size(); ++i) {
        EXPECT_EQ(trail[i].actor, expected[i].actor);
        EXPECT_EQ(trail[i].action, expected[i].action);
        EXPECT_EQ(trail[i].target, expected[i].target);
        EXPECT_EQ(trail[i].before, json::parse(expected[i].before)) << expected[i].action;
        EXPECT_EQ(trail[i].after, json::parse(expected[i].after)) << expected[i].action;
        EXPECT_EQ(trail[i].at, 1'750'000'000);
    }
    EXPECT_GT(trail[0].id, trail[1].id);
    // The second argument is an id, and just the entries older than it are read: of three, the
    // second leaves one.
    EXPECT_EQ(actions.ReadAudit(10, trail[1].id).size(), 1u) << "older than the second";
    EXPECT_EQ(actions.ReadTree("server"),
              json::parse(R"({"onoff": false, "version": 44, "notice": ["점검 안내"]})"));
}

TEST_F(OperatorActionsTest, TheTrailSurvivesAndCannotBeReachedThroughTheTree) {
    actions.SetServerOn("kim", false);
    // An empty path is the root, so this removes the whole tree. The trail still holds two
    // entries, the switch and this removal, so it is not stored in the tree.
    actions.WriteTree("kim", "DELETE", "", "");
    EXPECT_EQ(actions.ReadTree(""), nullptr);
    EXPECT_EQ(actions.ReadAudit(10).size(), 2u);
    EXPECT_EQ(actions.ReadAudit(10)[0].action, "tree.remove");
}

TEST_F(OperatorActionsTest, AnOperatorIsNamed) {
    // An empty name, and names with a control character: a newline and the delete character.
    for (const char* actor : {"", "a\nb", "\x7f"}) {
        ExpectRefused(400, [&] { actions.SetServerOn(actor, false); });
    }
    ExpectRefused(400, [&] { actions.SetServerOn(std::string(65, 'k'), false); });
    // Letters outside ASCII are accepted, so the check is on control characters and length, not on
    // plain Latin letters.
    EXPECT_EQ(actions.SetServerOn("김운영", false).actor, "김운영");
}

TEST_F(OperatorActionsTest, MailsTakeTheNextIndexAndARemovedOneKeepsItsPlace) {
    AuditEntry first = actions.AddMail("kim", "coin100", "점검 보상", "2099-12-31");
    // The first mail gets index 2, because places 0 and 1 of the list hold empty strings.
    EXPECT_EQ(first.target, "/list/postMail/postInfo/name/2");
    // A mail is stored as one string, code_text_expiry, and a date without a time is filled up
    // with zeros.
    EXPECT_EQ(first.after, "coin100_점검 보상_2099-12-31-0-0-0");
    actions.AddMail("kim", "Etc010", "횃불", "2099-1-1-12-0-0");
    // Removing blanks the string and keeps its place. The mails so far have indexes 2 and 3, so
    // the next one gets 4 and not the freed 2.
    AuditEntry removed = actions.RemoveMail("lee", 2);
    EXPECT_EQ(removed.before, "coin100_점검 보상_2099-12-31-0-0-0");
    EXPECT_EQ(removed.after, "");
    EXPECT_EQ(actions.AddMail("kim", "coin10", "선물", "2099-1-1").target,
              "/list/postMail/postInfo/name/4")
        << "a removed mail's index is never given again";
    EXPECT_EQ(actions.ReadTree("list/postMail/postInfo/name"),
              json::parse(R"(["", "", "", "Etc010_횃불_2099-1-1-12-0-0",
                              "coin10_선물_2099-1-1-0-0-0"])"));

    std::vector<cloud::MailEntry> mails = actions.ListMails();
    // The two places in front are not listed: the three entries are the indexes 2, 3 and 4, with
    // the removed one among them.
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_TRUE(mails[0].removed);
    EXPECT_EQ(mails[1].index, 3);
    EXPECT_EQ(mails[1].code, "Etc010");
    EXPECT_EQ(mails[1].text, "횃불");
    EXPECT_EQ(mails[1].expiry, "2099-1-1-12-0-0");

    // A mail already removed and an index past the end are both "not found", while index 1, below
    // the first mail, is a bad request.
    ExpectRefused(404, [&] { actions.RemoveMail("lee", 2); });
    ExpectRefused(404, [&] { actions.RemoveMail("lee", 9); });
    ExpectRefused(400, [&] { actions.RemoveMail("lee", 1); });
    actions.SetMailboxOn("lee", false);
    EXPECT_EQ(actions.ReadTree("list/postMail/postInfo/onoff"), false);
}

TEST_F(OperatorActionsTest, AMalformedMailIsRefused) {
    // An underscore in the code or the text would make the stored string split wrongly. The rest
    // are an empty code, a space in the code, a line break in the text, a day that does not exist,
    // a word for a date, and no date.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"coin_10", "x", "2099-1-1"},   {"", "x", "2099-1-1"},
        {"coin 10", "x", "2099-1-1"},   {"coin10", "a_b", "2099-1-1"},
        {"coin10", "a\nb", "2099-1-1"}, {"coin10", "x", "2099-2-30"},
        {"coin10", "x", "tomorrow"},    {"coin10", "x", ""},
    };
    for (const auto& [code, text, expiry] : cases) {
        // The refusal is checked inside a helper, so this trace is what tells which case failed.
        SCOPED_TRACE(std::string(code) + "|" + text + "|" + expiry);
        ExpectRefused(400, [&] { actions.AddMail("kim", code, text, expiry); });
    }
    ExpectRefused(400,
                  [&] { actions.AddMail("kim", "coin10", std::string(301, 'x'), "2099-1-1"); });
}

TEST_F(OperatorActionsTest, AListThatIsNotAListTakesNoMail) {
    // The key "x" keeps this object from being read as a list, so there is no next index to give:
    // a conflict with the stored data, not a bad request.
    actions.WriteTree("setup", "PUT", "list/postMail/postInfo/name", R"({"0": "", "x": "y"})");
    ExpectRefused(409, [&] { actions.AddMail("kim", "coin10", "선물", "2099-1-1"); });
}

TEST_F(OperatorActionsTest, APlayerIsBannedFromChatAndLimitedByNickname) {
    std::string uid = AddPlayer("철수");
    AuditEntry ban = actions.BanChat("kim", "철수", "2025-3-1");
    EXPECT_EQ(ban.target, "/user/" + uid + "/userInfo");
    // Before and after hold just the fields the action touches, though the target is the whole
    // userInfo.
    EXPECT_EQ(ban.before, json::parse(R"({"loginLimitTime": ""})"));
    EXPECT_EQ(ban.after, json::parse(R"({"loginLimitTime": "2025-3-1-0-0-0"})"));
    actions.SetRankLimit("kim", "철수", true);
    // Resets two fields in one change: the count from 4 to 0 and the time to an empty string.
    AuditEntry reset = actions.ResetReload("kim", "철수");
    EXPECT_EQ(reset.before, json::parse(R"({"reloadCount": 4, "reloadTime": "2025-1-1-0-0-0"})"));
    cloud::PlayerView player = actions.FindPlayer("철수");
    EXPECT_EQ(player.uid, uid);
    // All three actions show in the one record, and postIndex, which none of them touches, is as
    // it was.
    EXPECT_EQ(player.userInfo, json::parse(R"({"postIndex": 0, "loginLimitTime": "2025-3-1-0-0-0",
                              "rankLimit": true, "reloadCount": 0, "reloadTime": ""})"));
    EXPECT_EQ(player.playerDT["gold"], 5);
    // An empty time lifts the ban; it is accepted here, although a mail refuses an empty expiry.
    EXPECT_EQ(actions.BanChat("kim", "철수", "").after["loginLimitTime"], "");

    // The nickname is known but its user record is missing, which is a conflict (409); an unknown
    // nickname is 404. A slash in the nickname and the hour 25 are bad requests.
    AddPlayer("영희", false);
    ExpectRefused(409, [&] { actions.BanChat("kim", "영희", "2025-3-1"); });
    ExpectRefused(404, [&] { actions.BanChat("kim", "아무도", "2025-3-1"); });
    ExpectRefused(404, [&] { actions.FindPlayer("아무도"); });
    ExpectRefused(400, [&] { actions.BanChat("kim", "a/b", "2025-3-1"); });
    ExpectRefused(400, [&] { actions.BanChat("kim", "철수", "2025-3-1-25-0-0"); });
}

TEST_F(OperatorActionsTest, ABoardReadsBestFirstAndAnEntryCanBeTakenOff) {
    // Best first, this reads e ("junk"), a (30), d (20), c (20), b (10): the tie at 20 goes to the
    // greater key. A limit of 3 stops after d.
    actions.WriteTree("setup", "PUT", "list/rank/gold",
                      R"({"a": 30, "b": 10, "c": 20, "d": 20, "e": "junk"})");
    std::vector<cloud::BoardEntry> rows = actions.ReadBoard("gold", 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].position, 1);
    EXPECT_EQ(rows[0].nickname, "e") << "strings sort above numbers, as the database orders them";
    EXPECT_EQ(rows[0].value, "junk");
    EXPECT_EQ(rows[1].nickname, "a");
    EXPECT_EQ(rows[2].nickname, "d") << "ties by key";
    // A board that exists by name but has no entries is empty, while an unknown name is refused.
    EXPECT_EQ(actions.ReadBoard("sandbag", 100).size(), 0u);
    ExpectRefused(400, [&] { actions.ReadBoard("silver", 10); });
    ExpectRefused(400, [&] { actions.ReadBoard("gold", 0); });

    AuditEntry off = actions.RemoveBoardEntry("kim", "gold", "e");
    EXPECT_EQ(off.before, "junk");
    EXPECT_EQ(off.after, nullptr);
    // With "e" gone, the next best moves up to the first place.
    EXPECT_EQ(actions.ReadBoard("gold", 1)[0].nickname, "a");
    ExpectRefused(404, [&] { actions.RemoveBoardEntry("kim", "gold", "e"); });
}

TEST_F(OperatorActionsTest, TreeWritesRecordTheSubtreeBeforeAndAfter) {
    json answer;
    // The answer echoes the patch, but the audit entry holds the whole subtree at the target:
    // onoff is there unchanged, and "notice/0" has gone into the list.
    AuditEntry set =
        actions.WriteTree("kim", "PATCH", "server", R"({"version": 7, "notice/0": "a"})", &answer);
    EXPECT_EQ(answer, json::parse(R"({"version": 7, "notice/0": "a"})"));
    EXPECT_EQ(set.action, "tree.update");
    EXPECT_EQ(set.before, json::parse(R"({"onoff": true, "version": 0, "notice": [""]})"));
    EXPECT_EQ(set.after, json::parse(R"({"onoff": true, "version": 7, "notice": ["a"]})"));
    AuditEntry pushed = actions.WriteTree("kim", "POST", "log", R"({"x": 1})", &answer);
    // The target of a push is the new child, whose generated name is in the answer, so the entry
    // shows what was added and not all of /log.
    EXPECT_EQ(pushed.target, "/log/" + answer["name"].get<std::string>());
    EXPECT_EQ(pushed.after, json::parse(R"({"x": 1})"));

    // A dot is not allowed in a path, the second body is not JSON, and a read is not a write,
    // hence 405.
    ExpectRefused(400, [&] { actions.WriteTree("kim", "PUT", "a.b", "1"); });
    ExpectRefused(400, [&] { actions.WriteTree("kim", "PUT", "a", "{not json"); });
    ExpectRefused(405, [&] { actions.WriteTree("kim", "GET", "a", ""); });
}

TEST(TimeString, DatesAndTimesTakeTheGamesForm) {
    // Parsing also brings the text into one form: a missing time becomes 0-0-0 and leading zeros
    // go, so 2025-03-01-09-05-00 gives 2025-3-1-9-5-0.
    const std::pair<const char*, const char*> good[] = {
        {"2025-3-1", "2025-3-1-0-0-0"},
        {"2025-03-01-09-05-00", "2025-3-1-9-5-0"},
        {"2024-2-29", "2024-2-29-0-0-0"},
        {"2025-12-31-23-59-59", "2025-12-31-23-59-59"},
    };
    for (const auto& [text, form] : good) EXPECT_EQ(cloud::TimeString::Parse(text), form) << text;
    // 1900 is no leap year, being divisible by 100 but not by 400. Three or six fields are
    // accepted, so five and seven fail. A doubled hyphen, a sign, a five-digit year and a trailing
    // space are refused as well.
    for (const char* bad :
         {"", "2025", "2025-3", "2025-2-29", "1900-2-29", "2025-4-31", "2025-13-1", "2025-0-1",
          "0-1-1", "2025-3-1-24-0-0", "2025-3-1-0-60-0", "2025-3-1-0-0", "2025-3-1-0-0-0-0",
          "2025--1", "+2025-3-1", "12345-1-1", "2025-3-1 "}) {
        EXPECT_THROW(cloud::TimeString::Parse(bad), HttpError) << bad;
    }
}

}  // namespace
