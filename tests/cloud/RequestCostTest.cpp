// What one request may cost: a PATCH of many keys, or a body of many values, is refused before
// it reaches the writer, whoever sends it, and other players' writes go on meanwhile. The
// figures of these requests are measured by bench/cloud_hostile_writes.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::Player;
using cloudtest::TestCloud;
using SteadyClock = std::chrono::steady_clock;

// A PATCH body of `keys` keys "k0", "k1", ... each set to its number.
std::string ManyKeys(int keys, const std::string& prefix = "k") {
    json body = json::object();
    for (int i = 0; i < keys; ++i) body[prefix + std::to_string(i)] = i;
    return body.dump();
}

// Two signed-up players, alice whose record takes the oversized writes and bob who must not be
// held up by them. An operator writes alice's userInfo first, so the patches meet an existing
// record that includes the operators' key rankLimit.
class RequestCost : public ::testing::Test {
  protected:
    RequestCost() : alice_(cloud_.SignUp()), bob_(cloud_.SignUp()) {
        cloud_.AdminPut("user/" + alice_.uid + "/userInfo",
                        json{{"loginLimitTime", ""}, {"rankLimit", false}});
    }
    // The bare path, as Db and AdminGet take it. Requests made through Send add the leading slash
    // and ".json" themselves.
    std::string UserInfo(const Player& player) { return "user/" + player.uid + "/userInfo"; }

    // Declared before the players because their initializers sign them up through it.
    TestCloud cloud_;
    Player alice_, bob_;
};

TEST_F(RequestCost, AnAnonymousPatchOfManyKeysIsRefusedAtOnceAndStopsNobody) {
    std::string body = ManyKeys(40000);
    ASSERT_GT(body.size(), 400000u);
    // Started before the flood, so the two seconds cover both the refusal and the read made
    // alongside it.
    auto started = SteadyClock::now();
    // launch::async gives the request a thread of its own at once; a deferred one would not run
    // until get(). Each side also has its own client, so they do not share a connection.
    auto flood = std::async(std::launch::async, [&] {
        cloud::HttpClient attacker(cloud_.base());
        return attacker.Send("PATCH", "/" + UserInfo(alice_) + ".json", body);
    });
    cloud::HttpClient reader(cloud_.base());
    EXPECT_EQ(reader.Get("/server.json").status, 200);
    auto answer = flood.get();
    // Generous: today's figure is in the benchmark, this only tells a refusal from a stall.
    EXPECT_LT(SteadyClock::now() - started, std::chrono::seconds(2));
    // The request has no token, yet the answer speaks of the number of keys and not of missing
    // rights.
    EXPECT_EQ(answer.status, 413) << answer.body;
    EXPECT_NE(answer.body.find("at most 200 keys"), std::string::npos) << answer.body;
    EXPECT_FALSE(cloud_.AdminGet(UserInfo(alice_)).contains("k0"));
}

TEST_F(RequestCost, APlayersHugePatchOfItsOwnRecordDoesNotHoldUpAnotherPlayersSave) {
    std::string body = ManyKeys(8000);
    // alice signs these requests herself, for her own record. The 413 is therefore about the 8000
    // keys and not about permission.
    std::string target = "/" + UserInfo(alice_) + ".json?auth=" + alice_.idToken;
    auto flood = std::async(std::launch::async, [&] {
        cloud::HttpClient attacker(cloud_.base());
        std::vector<int> statuses;
        for (int i = 0; i < 4; ++i) statuses.push_back(attacker.Send("PATCH", target, body).status);
        return statuses;
    });
    // Started after the flood is launched and read before flood.get(), which waits for all four
    // patches. Only bob's save is timed.
    auto started = SteadyClock::now();
    auto save = cloud_.Db("PUT", "user/" + bob_.uid + "/playerDT", bob_.idToken, R"({"gold": 7})");
    EXPECT_LT(SteadyClock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(save.status, 200) << save.body;
    for (int status : flood.get()) EXPECT_EQ(status, 413);
    EXPECT_EQ(cloud_.AdminGet("user/" + bob_.uid + "/playerDT/gold"), 7);
}

TEST_F(RequestCost, APatchAtTheLimitIsWrittenAndJudgedAsOne) {
    std::string target = "/" + UserInfo(alice_) + ".json?auth=" + alice_.idToken;
    // Taken from the default settings, so the test follows if the default changes. With 200 keys
    // the last one written is k199 with the value 199.
    const int limit = static_cast<int>(cloud::Limits{}.patchKeys);
    auto answer = cloud_.Send("PATCH", target, ManyKeys(limit));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(cloud_.AdminGet(UserInfo(alice_) + "/k" + std::to_string(limit - 1)), limit - 1);
    // One key more is enough for a refusal, so the limit itself is the largest size allowed.
    EXPECT_EQ(cloud_.Send("PATCH", target, ManyKeys(limit + 1)).status, 413);
    // One key the rules refuse (an operator's key) refuses all of them.
    json refused = json::parse(ManyKeys(limit - 1, "m"));
    refused["rankLimit"] = true;
    EXPECT_EQ(cloud_.Send("PATCH", target, refused.dump()).status, 401);
    EXPECT_TRUE(cloud_.AdminGet(UserInfo(alice_) + "/m0").is_null());
}

// A patch may not name both a path and one of its ancestors, since the outcome would depend on
// which is written first. The 190 filler keys make the pair hard to find by luck and, with at most
// three extra keys, stay under the limit of 200.
TEST_F(RequestCost, AncestorsAreFoundAmongManyKeysWhereverTheySit) {
    std::string target = "/" + UserInfo(alice_) + ".json?auth=" + alice_.idToken;
    // The first three cases hold such a pair. The last two only look alike: "a-b" and "ab" are not
    // above or below "a/b", and "p/q" is the beginning of the text "p/qr" but not its parent.
    // Comparing neighbours in sorted order, or bare text prefixes, would get some of them wrong.
    struct Case {
        std::vector<std::string> extra;
        int status;
    } cases[] = {
        {{"a", "a/b"}, 400},
        {{"a/b", "a-c", "a"}, 400},  // "a-c" sorts between "a" and
                                     // "a/b" byte by byte
        {{"a/b/c", "x", "a/b"}, 400},
        {{"a-b", "a/b", "ab"}, 200},
        {{"p/q", "p/qr"}, 200},
    };
    for (const auto& c : cases) {
        json body = json::parse(ManyKeys(190));
        for (const auto& key : c.extra) body[key] = 1;
        auto answer = cloud_.Send("PATCH", target, body.dump());
        EXPECT_EQ(answer.status, c.status) << c.extra.front() << ": " << answer.body;
    }
}

TEST(RequestLimits, AreSettingsAndHoldForEveryWriteButOperators) {
    cloud::ServiceOptions options;
    // Both limits are tiny so that each case can be counted by eye. The fourth key breaks the
    // first limit; the long lists have one or two keys and break the second.
    options.limits.patchKeys = 3;
    options.limits.writeLeaves = 10;
    TestCloud cloud(options);
    Player alice = cloud.SignUp();
    cloud.AdminPut("user/" + alice.uid + "/userInfo", json{{"loginLimitTime", ""}});
    std::string info = "user/" + alice.uid + "/userInfo";
    // With writeLeaves at 10, a list of ten values is already refused, and so are nine values
    // beside loginLimitTime, while six beside it pass. Empty objects count as well, although they
    // hold no value. The cases run in order on the same record.
    struct Case {
        const char* method;
        const char* body;
        int status;
    } cases[] = {
        {"PATCH", R"({"a": 1, "b": 2, "c": 3})", 200},
        {"PATCH", R"({"a": 1, "b": 2, "c": 3, "d": 4})", 413},
        {"PATCH", R"({"a": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})", 413},
        {"PUT", R"({"a": [1, 2, 3, 4, 5, 6], "loginLimitTime": ""})", 200},
        {"PUT", R"({"a": [{}, {}, {}, {}, {}, {}, {}, {}, {}], "loginLimitTime": ""})", 413},
        {"PUT", R"({"a": [1, 2, 3, 4, 5, 6, 7, 8, 9], "loginLimitTime": ""})", 413},
    };
    for (const auto& c : cases) {
        auto answer = cloud.Db(c.method, info, alice.idToken, c.body);
        EXPECT_EQ(answer.status, c.status) << c.method << " " << c.body << " -> " << answer.body;
    }
    // Left by the one PUT that passed. The two refused after it would have replaced the list, so
    // this also shows that they changed nothing.
    EXPECT_EQ(cloud.AdminGet(info + "/a"), json::parse("[1, 2, 3, 4, 5, 6]"));
    // 50 keys are above both limits, but operators are not bound by them.
    EXPECT_EQ(cloud.AdminPut("list/big", json::parse(ManyKeys(50))).size(), 50u);
}

}  // namespace
