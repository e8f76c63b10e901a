// `changgo-cloud admin` against a running server: the operators' commands by nickname, the
// mailbox, the boards and the audit trail, which the server keeps in its store.

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

#include "cloud/CloudProcess.h"
#include "cloud/EventStream.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::CloudProcess;
using cloudtest::json;
using cloudtest::TempDir;

// The environment for the commands that talk to the server; the key must equal the one the server
// is started with.
const std::vector<std::string> kKeyed = {"CHANGGO_ADMIN_KEY=0123456789abcdef-key"};

class AdminCommandsTest : public testing::Test {
  protected:
    // The key is in the environment just while the server starts, and is unset afterwards so that
    // later commands have it solely through kKeyed. The server is made in the body, not in the
    // initializer list, because the variable must be set first.
    AdminCommandsTest() : data(folder.path() + "/data") {
        ::setenv("CHANGGO_ADMIN_KEY", "0123456789abcdef-key", 1);
        server = std::make_unique<CloudProcess>(data);
        ::unsetenv("CHANGGO_ADMIN_KEY");
    }

    // The command's answer, one JSON value a line; fails the test when it does not succeed.
    std::vector<json> Admin(std::vector<std::string> args) {
        // Puts five words in front, so args[5] in the message below is the first word of the
        // command itself.
        args.insert(args.begin(), {"admin", "--url", server->base(), "--as", "운영자"});
        std::string out;
        int code = CloudProcess::Run(args, &out, kKeyed);
        EXPECT_EQ(code, 0) << args[5] << " " << out;
        std::vector<json> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
    // Gives back the exit code for the caller to compare with zero; what the command printed is
    // dropped.
    int Refused(std::vector<std::string> args) {
        args.insert(args.begin(), {"admin", "--url", server->base()});
        std::string out;
        return CloudProcess::Run(args, &out, kKeyed);
    }

    // Declared before data, whose initial value needs its path, and destroyed last, after the
    // server that works in it.
    TempDir folder;
    std::string data;
    std::unique_ptr<CloudProcess> server;
};

TEST_F(AdminCommandsTest, AnOperatorRunsTheGameByNicknameAndEveryChangeIsAudited) {
    // Sets up what the later commands look up: nickname to uid, uid to userInfo, and a board.
    // Values are JSON, so a string carries its own quotes.
    Admin({"set", "list/nickname/철수", R"("uid1")"});
    Admin({"set", "user/uid1/userInfo", R"({"loginLimitTime": "", "rankLimit": false})"});
    Admin({"set", "list/rank/gold", R"({"철수": 900, "영희": 1200, "민수": 30})"});

    auto mail = Admin({"mail", "add", "coin100", "점검 보상", "2099-12-31"});
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["target"], "/list/postMail/postInfo/name/2");
    auto mails = Admin({"mail", "list"});
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["code"], "coin100");
    EXPECT_EQ(mails[0]["expiry"], "2099-12-31-0-0-0");
    Admin({"mail", "rm", "2"});
    // A removed mail stays in the list, marked as removed.
    EXPECT_EQ(Admin({"mail", "list"})[0]["removed"], true);

    auto ban = Admin({"player", "ban", "철수", "2099-3-1"});
    // The audit entry holds just the field that changed, while "player show" below gives the whole
    // userInfo.
    EXPECT_EQ(ban[0]["after"], json::parse(R"({"loginLimitTime": "2099-3-1-0-0-0"})"));
    Admin({"player", "rank-limit", "철수", "on"});
    auto shown = Admin({"player", "show", "철수"});
    EXPECT_EQ(shown[0]["uid"], "uid1");
    EXPECT_EQ(shown[0]["userInfo"],
              json::parse(R"({"loginLimitTime": "2099-3-1-0-0-0", "rankLimit": true})"));

    // The limit cuts off the lowest of the three values, 30.
    auto board = Admin({"board", "show", "gold", "--limit", "2"});
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0], json::parse(R"({"position": 1, "nickname": "영희", "value": 1200})"));
    EXPECT_EQ(board[1]["nickname"], "철수");

    // In turn: an unknown nickname, a day that February lacks, an unknown board, and an underscore
    // in a mail code, which would clash with the separator of the stored form.
    EXPECT_NE(Refused({"player", "ban", "아무도", "2099-3-1"}), 0);
    EXPECT_NE(Refused({"player", "ban", "철수", "2099-2-30"}), 0);
    EXPECT_NE(Refused({"board", "show", "silver"}), 0);
    EXPECT_NE(Refused({"mail", "add", "coin_1", "x", "2099-1-1"}), 0);

    // The trail outlives the server, in its store.
    server->Signal(SIGTERM);
    // The next command opens the same data directory itself, so the server must have ended first.
    server->Wait();
    std::string out;
    // With --data the command needs neither a URL nor the key.
    ASSERT_EQ(CloudProcess::Run({"admin", "--data", data, "audit", "--limit", "5"}, &out), 0);
    std::istringstream in(out);
    std::vector<std::string> actions;
    for (std::string line; std::getline(in, line);) {
        json entry = json::parse(line);
        EXPECT_EQ(entry["actor"], "운영자");
        actions.push_back(entry["action"]);
    }
    // Newest first. Seven changes were made: three sets, mail add, mail remove, ban and rank
    // limit. The limit of 5 leaves out the two oldest sets; refused commands and plain reads left
    // no entry.
    EXPECT_EQ(actions, (std::vector<std::string>{"player.rankLimit", "player.ban", "mail.remove",
                                                 "mail.add", "tree.set"}));
}

TEST_F(AdminCommandsTest, AChangeReachesTheStreamsThatWatchIt) {
    cloudtest::EventStream watch(server->port(), "/server/onoff.json");
    // Takes the opening put with the current value; otherwise it would be read below in place of
    // the change.
    ASSERT_TRUE(watch.Next());
    Admin({"server", "off"});
    auto told = watch.Next();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->data, json::parse(R"({"path": "/", "data": false})"));
}

}  // namespace
