// The console as the service serves it; the browser tests (web/tests) drive the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cloud/console/ConsoleApi.h"
#include "tests/support/TestCloud.h"

namespace cloud {
namespace {

using cloudtest::TestCloud;

// Signs in with the test cloud's admin key. Later requests need both results: the returned cookie
// and the token written to csrf. The Set-Cookie header is cut at the first semicolon, since a
// client sends back the name and value without the attributes.
std::string SignIn(TestCloud& cloud, std::string* csrf) {
    auto answer = cloud.client().Send("POST", "/console/api/signin",
                                      R"({"key": "test-admin-key-0123456789", "name": "kim"})",
                                      {{"Content-Type", "application/json"}});
    EXPECT_EQ(answer.status, 200) << answer.body;
    *csrf = nlohmann::json::parse(answer.body)["csrf"];
    const std::string cookie = answer.Header("set-cookie");
    return cookie.substr(0, cookie.find(';'));
}

TEST(ConsoleServiceTest, WithoutAnAdminKeyTheConsoleIsOff) {
    ServiceOptions options;
    // The service is built directly, because TestCloud comes with an admin key. The folder is
    // declared before the service and so outlives it.
    options.adminKey = "";
    cloudtest::TempDir dir;
    options.dataDir = dir.path();
    Service service(options);
    service.Start();
    HttpClient client(service.BaseUrl());
    for (const char* path : {"/console/", "/console/api/session", "/console/chart.js"})
        EXPECT_EQ(client.Get(path).status, 403) << path;
    // The empty key equals the configured one, and must still not open the console.
    auto signIn = client.Send("POST", "/console/api/signin", R"({"key": "", "name": "x"})");
    EXPECT_EQ(signIn.status, 403);
}

TEST(ConsoleServiceTest, AnActionRunsInTheSessionsNameAndLandsInTheAuditTrail) {
    TestCloud cloud;
    std::string csrf;
    const std::string cookie = SignIn(cloud, &csrf);
    // The body has no operator's name: the "kim" found in the trail below comes from the session.
    // The cookie tells which session it is, and the header carries the token that belongs to it.
    auto answer = cloud.client().Send(
        "POST", "/console/api/action/server.version", R"({"args": {"version": 44}})",
        {{"Cookie", cookie}, {"X-CSRF-Token", csrf}, {"Content-Type", "application/json"}});
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(cloud.AdminGet("server/version"), 44);
    auto audit = cloud.client().Send("POST", "/console/api/action/audit.list", R"({"args": {}})",
                                     {{"Cookie", cookie}, {"X-CSRF-Token", csrf}});
    ASSERT_EQ(audit.status, 200);
    const auto entries = nlohmann::json::parse(audit.body);
    // The newest entry comes first, so index 0 is the version change; listing the trail has not
    // put an entry of its own before it.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0]["actor"], "kim");
    EXPECT_EQ(entries[0]["action"], "server.version");
    EXPECT_EQ(entries[0]["after"], 44);

    // Signed out, the same cookie is refused.
    EXPECT_EQ(cloud.client()
                  .Send("POST", "/console/api/signout", "{}",
                        {{"Cookie", cookie}, {"X-CSRF-Token", csrf}})
                  .status,
              200);
    // The answer is 401 for a session that is gone, unlike the 403 of a console that is off.
    EXPECT_EQ(cloud.client().Send("GET", "/console/api/session", "", {{"Cookie", cookie}}).status,
              401);
}

TEST(ConsoleServiceTest, AReportIsServedSandboxedAndNothingBesideIt) {
    TestCloud cloud;
    std::filesystem::create_directories(cloud.dataDir() + "/reports");
    // Written after the service has started, so reports are looked up when asked for.
    std::ofstream(cloud.dataDir() + "/reports/r.html") << "<p>report</p>";
    std::string csrf;
    const std::string cookie = SignIn(cloud, &csrf);
    auto report = cloud.client().Send("GET", "/console/reports/r.html", "", {{"Cookie", cookie}});
    ASSERT_EQ(report.status, 200);
    EXPECT_EQ(report.body, "<p>report</p>");
    // A result of 0 from rfind with position 0 means the header begins with this text, so the
    // sandbox rule comes first.
    EXPECT_EQ(report.Header("content-security-policy").rfind("sandbox allow-scripts;", 0), 0u);
    EXPECT_NE(report.Header("content-security-policy").find("frame-ancestors 'none'"),
              std::string::npos);
    // An encoded slash, encoded dots, an empty name and an extra part after a real report. The
    // session is valid, so the 404 is about the path and not about signing in.
    for (const char* path : {"/console/reports/..%2Fcloud.db", "/console/reports/%2e%2e/server.key",
                             "/console/reports/", "/console/reports/r.html/x"}) {
        EXPECT_EQ(cloud.client().Send("GET", path, "", {{"Cookie", cookie}}).status, 404) << path;
    }
}

}  // namespace
}  // namespace cloud
