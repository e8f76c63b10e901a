/*
 * Tests the database client at the level of HTTP: the addresses, methods and bodies it sends, and
 * how it turns the answers into results. Requests are queued, so the tests call Drain to let the
 * scripted cloud answer them before looking at callbacks or at the list of requests. Writes go out
 * one by one in the order they were made, and a read waits for the writes before it. A watch works
 * differently: it keeps a stream open, applies each event to a local value and passes that value
 * on.
 */
#include "game/online/CloudDatabase.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/online/ScriptedCloud.h"

namespace {

using game::CloudDatabase;
using test::ScriptedCloud;

TEST(CloudDatabase, BuildsUrlsWithEncodedKeysAndTheToken) {
    ScriptedCloud cloud([](const auto&) { return ScriptedCloud::Answer(200, "null"); });
    CloudDatabase db(cloud.http(), "http://127.0.0.1:9/");
    // Without a token or a query the address has no question mark at all, and the slash at the end
    // of the base is not doubled.
    EXPECT_EQ(db.Url({"user", "u1", "playerDT"}), "http://127.0.0.1:9/user/u1/playerDT.json");
    db.SetToken("a.b+c");
    // Path parts are encoded as UTF-8 bytes. The plus sign in the token becomes %2B, because a
    // bare plus in a query may be read as a space.
    EXPECT_EQ(db.Url({"list", "nickname", "홍길동"}, "print=silent"),
              "http://127.0.0.1:9/list/nickname/"
              "%ED%99%8D%EA%B8%B8%EB%8F%99.json?print=silent&auth=a.b%2Bc");
}

TEST(CloudDatabase, ReadsValuesAndFailsOnAnythingButValidJson) {
    struct Case {
        int32_t status;
        std::string body;
        bool ok;
        nlohmann::json value;
    };
    // A body of null is a valid answer meaning that nothing is stored, so it is ok. Cut-off or
    // empty JSON fails despite status 200, and status 0 stands for no answer. Failures carry a
    // null value, so callers have to look at ok to tell them from an empty place.
    const std::vector<Case> cases = {
        {200, "{\"onoff\":true,\"version\":43}", true, {{"onoff", true}, {"version", 43}}},
        {200, "null", true, nullptr},
        {200, "{\"gold\":1", false, nullptr},
        {200, "", false, nullptr},
        {401, "{\"error\" : \"Permission denied\"}", false, nullptr},
        {500, "{}", false, nullptr},
        {0, "", false, nullptr},
    };
    for (const auto& c : cases) {
        ScriptedCloud cloud([&](const auto&) { return ScriptedCloud::Answer(c.status, c.body); });
        CloudDatabase db(cloud.http(), "http://x");
        std::optional<CloudDatabase::Result> got;
        // The result is copied out, since the reference belongs to the callback.
        db.Get({"server"}, [&](const CloudDatabase::Result& r) { got = r; });
        cloud.Drain();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->ok, c.ok) << c.status << " " << c.body;
        EXPECT_EQ(got->value, c.value) << c.body;
    }
}

TEST(CloudDatabase, WritesWithTheRightMethodAndNeverWaits) {
    ScriptedCloud cloud([](const auto&) { return ScriptedCloud::Answer(204, ""); });
    CloudDatabase db(cloud.http(), "http://x");
    // Too large for a double to hold every integer near it, so the number has to stay a 64-bit
    // integer and be written out digit by digit.
    db.Set({"user", "u", "playerDT", "gold"}, 9000000000000000000LL);
    db.Update({"user", "u", "userInfo"}, {{"reProduct1", 0}, {"reProduct2", 0}});
    db.Remove({"list", "nickname", "old"});
    // This Json type keeps the order of insertion, where plain nlohmann::json would sort the keys
    // to coin, gold, nickname. The body checked below depends on it.
    CloudDatabase::Json ordered = CloudDatabase::Json::object();
    ordered["nickname"] = "창고";
    ordered["gold"] = 10000;
    ordered["coin"] = 0;
    db.Set({"user", "u", "playerDT"}, ordered);
    // The calls return before the writes are answered, and they count as pending until Drain has
    // handled them.
    EXPECT_TRUE(db.HasPendingWrites());
    cloud.Drain();
    EXPECT_FALSE(db.HasPendingWrites());
    ASSERT_EQ(cloud.requests.size(), 4u);
    EXPECT_EQ(cloud.requests[3].body, "{\"nickname\":\"창고\",\"gold\":10000,\"coin\":0}");
    EXPECT_EQ(cloud.requests[0].method, "PUT");
    EXPECT_EQ(cloud.requests[0].url, "http://x/user/u/playerDT/gold.json?print=silent");
    EXPECT_EQ(cloud.requests[0].body, "9000000000000000000");
    EXPECT_EQ(cloud.requests[1].method, "PATCH");
    // Compared after parsing, so the order of the keys does not matter for this one.
    EXPECT_EQ(nlohmann::json::parse(cloud.requests[1].body),
              (nlohmann::json{{"reProduct1", 0}, {"reProduct2", 0}}));
    EXPECT_EQ(cloud.requests[2].method, "DELETE");
    EXPECT_EQ(cloud.requests[2].url, "http://x/list/nickname/old.json?print=silent");
}

// The rules judge a leaderboard entry by the nickname written just before it, and a read must see
// this client's own writes: each request goes out only once the writes before it were answered.
TEST(CloudDatabase, SendsWritesOneAfterAnotherAndReadsAfterTheWritesBeforeThem) {
    ScriptedCloud cloud([](const auto&) { return ScriptedCloud::Answer(200, "null"); });
    CloudDatabase db(cloud.http(), "http://x");
    db.Set({"list", "nickname", "창고"}, "uid");
    db.Set({"list", "rank", "gold", "창고"}, 10000);
    bool read = false;
    db.Get({"list", "rank", "gold"}, [&](const auto&) { read = true; });
    // Only the first write has gone out so far; the second write and the read are held back until
    // it is answered.
    ASSERT_EQ(cloud.requests.size(), 1u);
    EXPECT_EQ(cloud.requests[0].url, "http://x/list/nickname/%EC%B0%BD%EA%B3%A0.json?print=silent");
    cloud.Drain();
    ASSERT_EQ(cloud.requests.size(), 3u);
    EXPECT_EQ(cloud.requests[1].url,
              "http://x/list/rank/gold/%EC%B0%BD%EA%B3%A0.json?print=silent");
    EXPECT_EQ(cloud.requests[2].method, "GET");
    EXPECT_TRUE(read);
}

// A write the cloud would not take now is reported, with its status, and the writes behind it
// still go; a rules denial, a bad request or no answer at all is not such a refusal.
TEST(CloudDatabase, ReportsTheWritesTheCloudRefusesAndGoesOn) {
    struct Case {
        int32_t status;
        bool refused;
    };
    for (const Case c :
         {Case{200, false}, Case{204, false}, Case{400, false}, Case{401, false}, Case{0, false},
          Case{413, true}, Case{429, true}, Case{500, true}, Case{503, true}}) {
        ScriptedCloud cloud([&](const engine::HttpRequest& r) {
            // Only the gold write gets the tested status. The coin write succeeds, so at most one
            // refusal is reported per case.
            return r.url.find("/gold") != std::string::npos ? ScriptedCloud::Answer(c.status, "{}")
                                                            : ScriptedCloud::Answer(204, "");
        });
        CloudDatabase db(cloud.http(), "http://x");
        std::vector<int32_t> refused;
        db.SetOnRefused([&](int32_t status) { refused.push_back(status); });
        db.Set({"user", "u", "playerDT", "gold"}, 5);
        db.Set({"user", "u", "playerDT", "coin"}, 1);
        cloud.Drain();
        // Too large (413), too many requests (429) and the server errors are reported once; 400,
        // 401 and 0 are failures that the handler is not told about.
        EXPECT_EQ(refused, c.refused ? std::vector<int32_t>{c.status} : std::vector<int32_t>{})
            << c.status;
        EXPECT_EQ(cloud.requests.size(), 2u) << c.status << ": the next write still goes";
        EXPECT_FALSE(db.HasPendingWrites());
    }
}

TEST(CloudDatabase, RefusesKeysTheDatabaseCannotStoreWithoutAsking) {
    // The cloud would answer a read with a good value, so a result that is not ok can only come
    // from the client's own check.
    ScriptedCloud cloud([](const auto&) { return ScriptedCloud::Answer(200, "\"x\""); });
    CloudDatabase db(cloud.http(), "http://x");
    // Covers an empty key, the reserved characters, a control character and a key of 769 bytes. A
    // slash inside a key would otherwise address a deeper place.
    for (const std::string& bad : std::vector<std::string>{"", "a.b", "a$", "a#", "a[", "a]", "a/b",
                                                           "a\x01", std::string(769, 'k')}) {
        EXPECT_FALSE(CloudDatabase::IsValidKey(bad)) << bad;
        std::optional<bool> ok;
        // A refused read still calls back, with ok false, so the caller is not left waiting; a
        // refused write is dropped.
        db.Get({"list", "nickname", bad}, [&](const auto& r) { ok = r.ok; });
        db.Set({"list", "nickname", bad}, "uid");
        cloud.Drain();
        EXPECT_EQ(ok, false);
    }
    EXPECT_TRUE(cloud.requests.empty());
    // Hangul and the hyphen are allowed, as such characters are encoded in the address.
    EXPECT_TRUE(CloudDatabase::IsValidKey("홍길동-7"));
}

TEST(CloudDatabase, QueriesTheLastChildrenByValue) {
    ScriptedCloud cloud(
        [](const auto&) { return ScriptedCloud::Answer(200, "{\"A\":5,\"B\":7}"); });
    CloudDatabase db(cloud.http(), "http://x");
    nlohmann::json value;
    db.GetLastByValue({"list", "rank", "gold"}, 100, [&](const auto& r) { value = r.value; });
    cloud.Drain();
    // The quotes and the dollar sign of "$value" have to be encoded. Ordering by value and
    // limiting to the last 100 yields the highest entries.
    EXPECT_EQ(cloud.requests[0].url,
              "http://x/list/rank/gold.json?orderBy=%22%24value%22&limitToLast=100");
    EXPECT_EQ(value["B"], 7);
}

TEST(CloudDatabase, NoCallbackRunsAfterTheClientIsGone) {
    ScriptedCloud cloud([](const auto&) { return ScriptedCloud::Answer(200, "1"); });
    bool called = false;
    {
        // The client is destroyed with its read unanswered. Its callback may refer to things that
        // are gone by then, so it must not run, and the request must not stay in flight.
        CloudDatabase db(cloud.http(), "http://x");
        db.Get({"server"}, [&](const auto&) { called = true; });
    }
    cloud.Drain();
    EXPECT_FALSE(called);
    EXPECT_EQ(cloud.http().inFlight(), 0u);
}

TEST(CloudDatabase, AWatchFollowsPutsAndPatchesAndReconnects) {
    using engine::SseEvent;
    int32_t opened = 0;
    ScriptedCloud cloud(
        [](const auto&) { return ScriptedCloud::Answer(200, ""); },
        [&](const engine::HttpRequest&) {
            ++opened;
            // The second connection sends a single value for the root, which lets the test tell it
            // from the first one.
            if (opened > 1)
                return std::vector<SseEvent>{{"put", R"({"path":"/","data":true})", ""}};
            // Six events give four callbacks: the keep-alive and the unreadable put change
            // nothing. A put replaces what is at its path, a patch merges its children, and a null
            // removes the key.
            return std::vector<SseEvent>{
                {"put", R"({"path":"/","data":{"onoff":true,"version":43}})", ""},
                {"keep-alive", "null", ""},
                {"put", R"({"path":"/onoff","data":false})", ""},
                {"patch", R"({"path":"/","data":{"version":44,"notice/0":"hi"}})", ""},
                {"put", "not json", ""},
                {"put", R"({"path":"/version","data":null})", ""},
            };
        });
    CloudDatabase db(cloud.http(), "http://x");
    std::vector<std::function<void()>> scheduled;
    // Keeps the delayed calls in a list, so the test runs the reconnect by hand without waiting.
    db.SetScheduler([&](float, std::function<void()> fn) { scheduled.push_back(std::move(fn)); });
    std::vector<nlohmann::json> seen;
    db.Watch({"server"}, [&](const nlohmann::json& v) { seen.push_back(v); });
    cloud.Drain();
    ASSERT_EQ(seen.size(), 4u);
    // The callback gets the whole value with the change applied, not just the changed part: a put
    // of false at /onoff arrives as an object with onoff set.
    EXPECT_EQ(seen[0], (nlohmann::json{{"onoff", true}, {"version", 43}}));
    EXPECT_EQ(seen[1]["onoff"], false);
    EXPECT_EQ(seen[2]["version"], 44);
    // The patch key "notice/0" is a path, so it makes a notice object with a child "0".
    EXPECT_EQ(seen[2]["notice"]["0"], "hi");
    EXPECT_FALSE(seen[3].contains("version"));
    ASSERT_EQ(scheduled.size(), 1u);  // the stream ended: opened again after a pause
    scheduled[0]();
    cloud.Drain();
    EXPECT_EQ(opened, 2);
    // A put at the root replaces everything kept from the first connection.
    EXPECT_EQ(seen.back(), true);
}

}  // namespace
