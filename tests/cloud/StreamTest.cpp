// Streaming reads: the first put, one event for each change beneath the watched path,
// keep-alives, and the ends of a stream (cancel on a denied read, auth_revoked on expiry).

#include <gtest/gtest.h>

#include <fstream>

#include "EventStream.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::EventStream;
using cloudtest::json;
using cloudtest::TempDir;
using cloudtest::TestCloud;
using namespace std::chrono_literals;

// Reads one event and compares it. The data is compared as parsed JSON, so spacing and key order
// in the literal do not matter. ASSERT_TRUE returns from this helper alone: after a missing event
// the calling test runs on to its next line.
void ExpectEvent(EventStream& stream, const std::string& name, const char* data) {
    auto event = stream.Next();
    ASSERT_TRUE(event) << "no " << name << " event";
    EXPECT_EQ(event->name, name);
    EXPECT_EQ(event->data, json::parse(data)) << event->data.dump();
}

class Stream : public ::testing::Test {
  protected:
    // Returns the options rather than a running service, so a test can change more of them before
    // it starts one. The rules file lies in a directory owned by the fixture, which outlives a
    // TestCloud declared in a test body.
    cloud::ServiceOptions Open() {
        cloud::ServiceOptions options;
        options.rulesPath = cloudtest::WriteOpenRules(rulesDir_.path());
        return options;
    }
    TempDir rulesDir_;
};

TEST_F(Stream, StartsWithTheValueAndTellsEveryChangeBeneathThePath) {
    TestCloud cloud(Open());
    // Written before the stream opens, so the first event has a value to carry.
    cloud.Send("PUT", "/room.json", R"({"a": 1, "list": ["x", "y"]})");
    EventStream stream(cloud.port(), "/room.json");
    ASSERT_EQ(stream.Status(), 200);
    EXPECT_NE(stream.headers().find("Content-Type: text/event-stream"), std::string::npos);
    EXPECT_NE(stream.headers().find("Date: "), std::string::npos);
    // Event paths are relative to the watched path: "/" is /room itself, and a write to /room/a
    // comes as "/a".
    ExpectEvent(stream, "put", R"({"path": "/", "data": {"a": 1, "list": ["x", "y"]}})");

    cloud.Send("PUT", "/room/a.json", "2");
    ExpectEvent(stream, "put", R"({"path": "/a", "data": 2})");
    cloud.Send("PUT", "/elsewhere.json", "3");  // not beneath: no event
    // A patch event repeats the body as sent, with the key "list/1" still a path and the null
    // still there, not the tree that results. Reading it here also shows that /elsewhere sent
    // nothing, since a stray event would have been read first.
    cloud.Send("PATCH", "/room.json", R"({"b": true, "list/1": null})");
    ExpectEvent(stream, "patch", R"({"path": "/", "data": {"b": true, "list/1": null}})");
    cloud.Send("PATCH", "/room/deep.json", R"({"x": [1, 2]})");
    ExpectEvent(stream, "patch", R"({"path": "/deep", "data": {"x": [1, 2]}})");
    // A write above the watched path tells the part of it that lies at the path.
    cloud.Send("PATCH", "/.json", R"({"room/a": 5, "other": 1})");
    // The write was a PATCH at the root, yet it arrives as a put at "/a"; the key "other" lies
    // outside /room and adds nothing.
    ExpectEvent(stream, "put", R"({"path": "/a", "data": 5})");
    cloud.Send("PUT", "/.json", R"({"room": {"z": 1}, "server": {"onoff": true}})");
    ExpectEvent(stream, "put", R"({"path": "/", "data": {"z": 1}})");
    // A removal has no event name of its own: it is told as a put of null.
    cloud.Send("DELETE", "/room.json");
    ExpectEvent(stream, "put", R"({"path": "/", "data": null})");
    cloud.Send("POST", "/room.json", "7");
    auto pushed = stream.Next();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->name, "put");
    EXPECT_EQ(pushed->data.at("data"), 7);
    // The pushed key is generated, so the test checks its length alone: one slash and 20
    // characters make 21.
    EXPECT_EQ(pushed->data.at("path").get<std::string>().size(), 21u);
    EXPECT_FALSE(stream.Next(300ms)) << "one event per change";
}

TEST_F(Stream, TheServerSwitchWatchHearsTheOperatorsChange) {
    TestCloud cloud;  // the game's rules: "server" is readable by anyone
    EventStream stream(cloud.port(), "/server/onoff.json");
    // Nothing was written first: a new database already has the switch on.
    ExpectEvent(stream, "put", R"({"path": "/", "data": true})");
    cloud.AdminPut("server/onoff", false);
    ExpectEvent(stream, "put", R"({"path": "/", "data": false})");
    // Writes one level above the watched path with two keys, of which just one lies at it.
    auto answer =
        cloud.client().Send("PATCH", "/admin/db/server.json", R"({"onoff": true, "version": 44})",
                            {{"X-Admin-Key", TestCloud::kAdminKey}});
    EXPECT_EQ(answer.status, 200);
    ExpectEvent(stream, "put", R"({"path": "/", "data": true})");
    EXPECT_FALSE(stream.Next(300ms)) << "the version is not beneath onoff";
}

TEST_F(Stream, SendsKeepAlivesWhileNothingChanges) {
    cloud::ServiceOptions options = Open();
    // A short interval, so that two keep-alives in a row arrive without a long wait.
    options.keepAliveSeconds = 1;
    TestCloud cloud(options);
    EventStream stream(cloud.port(), "/quiet.json");
    ExpectEvent(stream, "put", R"({"path": "/", "data": null})");
    ExpectEvent(stream, "keep-alive", "null");
    ExpectEvent(stream, "keep-alive", "null");
}

TEST_F(Stream, ADeniedReadIsCancelled) {
    TestCloud cloud;
    auto player = cloud.SignUp();
    EventStream anonymous(cloud.port(), "/user/" + player.uid + ".json");
    // The cancel is the first event, so no put with the value comes before it.
    ExpectEvent(anonymous, "cancel", R"("Permission denied")");
    EXPECT_TRUE(anonymous.Ended());

    EventStream own(cloud.port(), "/user/" + player.uid + ".json?auth=" + player.idToken);
    // The owner may read, and the new account has nothing stored yet, so the value is null.
    ExpectEvent(own, "put", R"({"path": "/", "data": null})");
    auto other = cloud.SignUp();
    // A valid token of another player is refused just as a missing one is.
    EventStream foreign(cloud.port(), "/user/" + player.uid + ".json?auth=" + other.idToken);
    ExpectEvent(foreign, "cancel", R"("Permission denied")");
}

TEST_F(Stream, AStreamWhoseReadBecomesDeniedIsCancelled) {
    std::string rules = rulesDir_.path() + "/gate.rules.json";
    // Reading /room depends on a value outside /room. The unnamed ofstream is closed at the end of
    // the statement, so the file is complete before the service starts.
    std::ofstream(rules) << R"({"rules": {".write": true,
        "room": {".read": "root.child('gate').val() == 'open'"}}})";
    cloud::ServiceOptions options;
    options.rulesPath = rules;
    TestCloud cloud(options);
    cloud.Send("PUT", "/gate.json", "\"open\"");
    EventStream stream(cloud.port(), "/room.json");
    ExpectEvent(stream, "put", R"({"path": "/", "data": null})");
    cloud.Send("PUT", "/room/x.json", "1");
    ExpectEvent(stream, "put", R"({"path": "/x", "data": 1})");
    // The gate is not beneath /room, so its write has no put of its own. The test holds whether
    // the denial is noticed here or at the next write; what matters is that the value 2 does not
    // arrive as a put.
    cloud.Send("PUT", "/gate.json", "\"shut\"");
    cloud.Send("PUT", "/room/x.json", "2");
    ExpectEvent(stream, "cancel", R"("Permission denied")");
    EXPECT_TRUE(stream.Ended());
}

TEST_F(Stream, AnExpiringTokenEndsTheStreamWithAuthRevoked) {
    // A token made 3598 s ago has two seconds left.
    cloud::ServiceOptions early;
    early.clockOffsetSeconds = -3598;
    TestCloud cloud(early);
    auto player = cloud.SignUp();
    // Default options put the clock back to the present, which ages the token. It must still be
    // accepted after the restart, or the stream would not begin with a put.
    cloud.Restart({});
    EventStream stream(cloud.port(), "/user/" + player.uid + ".json?auth=" + player.idToken);
    ExpectEvent(stream, "put", R"({"path": "/", "data": null})");
    // Waits well beyond the two seconds, to leave room for a slow machine.
    auto revoked = stream.Next(6s);
    ASSERT_TRUE(revoked);
    EXPECT_EQ(revoked->name, "auth_revoked");
    EXPECT_TRUE(revoked->data.is_string());
    EXPECT_TRUE(stream.Ended());
}

}  // namespace
