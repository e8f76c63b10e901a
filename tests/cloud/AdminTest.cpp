// The operators' endpoints and console: a key from the settings, writes that skip the rules,
// the mailbox, and the console on a stopped server's folder.

#include <gtest/gtest.h>

#include "EventStream.h"
#include "cloud/admin/AdminConsole.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::TempDir;
using cloudtest::TestCloud;

// The order of the sends matters: the refused ones come first and must leave the switch true, and
// only then does the right key turn it false.
TEST(Admin, TheEndpointsNeedTheKeyAndAreOffWithoutOne) {
    TestCloud cloud;
    auto send = [&](const std::string& key) {
        std::map<std::string, std::string> headers;
        // An empty key sends no header at all, so the first case covers a missing key and not a
        // blank one.
        if (!key.empty()) headers["X-Admin-Key"] = key;
        return cloud.client().Send("PUT", "/admin/db/server/onoff.json", "false", headers).status;
    };
    EXPECT_EQ(send(""), 401);
    EXPECT_EQ(send("wrong"), 401);
    // The right key with one more character must fail too, so matching the beginning is not
    // enough.
    EXPECT_EQ(send(std::string(TestCloud::kAdminKey) + "x"), 401);
    EXPECT_EQ(cloud.AdminGet("server/onoff"), true);
    EXPECT_EQ(send(TestCloud::kAdminKey), 200);
    EXPECT_EQ(cloud.AdminGet("server/onoff"), false);
    // With a valid key an unknown admin path answers 404, which tells a wrong path from a refused
    // key.
    EXPECT_EQ(cloud.client()
                  .Send("GET", "/admin/nothing", "", {{"X-Admin-Key", TestCloud::kAdminKey}})
                  .status,
              404);

    // This service is started without an admin key in its options. It answers 403 whatever the
    // header holds; a blank header must not count as equal to the unset key.
    TempDir folder;
    cloud::ServiceOptions options;
    options.dataDir = folder.path();
    cloud::Service keyless(options);
    keyless.Start();
    cloud::HttpClient client(keyless.BaseUrl());
    EXPECT_EQ(client.Send("GET", "/admin/db/server.json", "", {{"X-Admin-Key", ""}}).status, 403);
    EXPECT_EQ(client.Send("GET", "/admin/db/server.json", "", {{"X-Admin-Key", "guess"}}).status,
              403);
}

TEST(Admin, TheConsoleSetsTheServerAndTheMailboxOfARunningServer) {
    TestCloud cloud;
    cloudtest::EventStream watch(cloud.port(), "/server/onoff.json");
    // The first event carries the value at the time of connecting. Taking it here ensures that the
    // stream is open before the switch is written and that the next event is the change itself.
    ASSERT_TRUE(watch.Next());
    auto console = cloud::AdminConsole::Remote(cloud.base(), TestCloud::kAdminKey, "kim");
    console->SetServerOn(false);
    console->SetVersion(44);
    console->SetNotice("점검 안내");
    // The notice is stored as a list with one entry, although the console takes a plain string.
    EXPECT_EQ(cloud.Db("GET", "server", "").body,
              R"({"notice":["점검 안내"],"onoff":false,"version":44})");
    // The version and the notice lie outside the watched path, so the next event comes from the
    // switch. Its path is relative to the watched node, hence "/".
    auto told = watch.Next();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->data, json::parse(R"({"path": "/", "data": false})"));

    // The first mail lands at index 2 because two blank entries fill 0 and 1, as the comparison of
    // the whole list below shows.
    EXPECT_EQ(console->AddMail("coin100", "보상", "2099-12-31-0-0-0"),
              "/list/postMail/postInfo/name/2");
    EXPECT_EQ(console->AddMail("Etc010", "횃불 선물", "2099-1-1-0-0-0"),
              "/list/postMail/postInfo/name/3");
    EXPECT_EQ(
        cloud.AdminGet("list/postMail/postInfo/name"),
        json::parse(
            R"(["", "", "coin100_보상_2099-12-31-0-0-0", "Etc010_횃불 선물_2099-1-1-0-0-0"])"));
    // A mail is stored as code, text and expiry joined by underscores, so an underscore inside the
    // code or the text is refused: "a_b" would read back as two fields. The other cases are an
    // empty code, a month 13, a 30th of February and a word in place of a date.
    for (auto [code, text, expiry] :
         {std::tuple{"coin_10", "x", "2099-1-1-0-0-0"},
          std::tuple{"coin10", "a_b", "2099-1-1-0-0-0"}, std::tuple{"", "x", "2099-1-1-0-0-0"},
          std::tuple{"coin10", "x", "2099-2-30"}, std::tuple{"coin10", "x", "2099-13-1-0-0-0"},
          std::tuple{"coin10", "x", "tomorrow"}}) {
        EXPECT_THROW(console->AddMail(code, text, expiry), std::runtime_error)
            << code << text << expiry;
    }
    // Two blanks and two mails make 4, so none of the refused calls added an entry.
    EXPECT_EQ(cloud.AdminGet("list/postMail/postInfo/name").size(), 4u);

    console->Update("user/someone/userInfo",
                    json{{"rankLimit", true}, {"loginLimitTime", "2099-1-1-0-0-0"}});
    EXPECT_EQ(console->Get("user/someone/userInfo/rankLimit"), true);
    console->Remove("user/someone");
    // Reading a removed node gives null and does not throw.
    EXPECT_EQ(console->Get("user/someone"), nullptr);
    // A key may not contain a dot, and the console reports the refusal as an exception.
    EXPECT_THROW(console->Set("bad.key", 1), std::runtime_error);
    EXPECT_THROW(cloud::AdminConsole::Remote(cloud.base(), "wrong", "kim")->Get("server"),
                 std::runtime_error);
}

// The folder has one holder at a time. The inner blocks end the server before the local console
// opens the folder, and end the console before the next server starts on it.
TEST(Admin, TheConsoleWorksOnAStoppedServersFolderAndNotOnARunningOne) {
    TempDir folder;
    cloud::ServiceOptions options;
    options.dataDir = folder.path();
    {
        TestCloud cloud(options);
        EXPECT_THROW(cloud::AdminConsole::Local(folder.path(), "", "kim"), std::runtime_error)
            << "the running server holds the folder";
    }
    {
        auto console = cloud::AdminConsole::Local(folder.path(), "", "kim");
        console->SetServerOn(false);
        console->Set("list/rank/gold/Kim", 5);
        console->Set("list/rank/gold/Lee", 9);
        EXPECT_EQ(console->AddMail("coin10", "선물", "2099-1-1-0-0-0"),
                  "/list/postMail/postInfo/name/2");
    }
    TestCloud cloud(options);
    EXPECT_EQ(cloud.AdminGet("server/onoff"), false);
    // Local writes keep the indexes too.
    auto top = cloud.Db("GET", "list/rank/gold", "", "", "orderBy=%22%24value%22&limitToLast=1");
    // Ordered by value, the last entry is the highest one: Lee with 9 comes after Kim with 5.
    EXPECT_EQ(top.body, R"({"Lee":9})");
}

TEST(Admin, WritesAreLoggedWithPathAndSizeButNeverTheKey) {
    cloud::ServiceOptions options;
    options.logRequests = true;
    // Capturing starts before the server does, and the server lives in an inner block so that it
    // has stopped before the output is collected.
    testing::internal::CaptureStderr();
    {
        TestCloud cloud(options);
        cloud.AdminPut("server/notice", json::array({"hello"}));
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(R"("admin":"tree.set")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("path":"/server/notice")"), std::string::npos) << log;
    // The body ["hello"] is 9 bytes: five letters, two quotes and two brackets.
    EXPECT_NE(log.find(R"("bytes":9)"), std::string::npos) << log;
    EXPECT_EQ(log.find(TestCloud::kAdminKey), std::string::npos);
}

}  // namespace
