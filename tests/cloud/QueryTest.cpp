// Ordered queries: the order of values and keys, bounds and limits, answered from the indexes.

#include <gtest/gtest.h>

#include "engine/http/UrlEncoding.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::TempDir;
using cloudtest::TestCloud;

// Every test gets a fresh cloud whose rules file is the open one, so requests here carry no token.
class Query : public ::testing::Test {
  protected:
    Query() : cloud_(Options()) {}
    cloud::ServiceOptions Options() {
        cloud::ServiceOptions options;
        options.rulesPath = cloudtest::WriteOpenRules(rulesDir_.path());
        return options;
    }

    // Parameters are JSON before they are encoded: the string a is sent as %22a%22 and the number
    // 10 as plain 10. That is how the server can tell the text "10" from the number.
    static std::string Q(const std::string& name, const json& value) {
        return name + "=" + engine::UrlEncode(value.dump());
    }

    // Must stay above cloud_: members are built in the order of their declaration, and Options()
    // writes the rules into this folder while cloud_ is being built.
    TempDir rulesDir_;
    TestCloud cloud_;
};

// The keys of a JSON object in the order its text lists them.
std::vector<std::string> TextOrder(const std::string& text) {
    std::vector<std::string> keys;
    // The callback sees keys as the parser reads them, so the result does not depend on how a json
    // object arranges its members. Depth 1 is the outermost object: for {"obj": {"x": 1}} it takes
    // obj and passes over x. Returning true keeps the parsed value for the check below.
    json::parser_callback_t callback = [&keys](int depth, json::parse_event_t event, json& parsed) {
        if (depth == 1 && event == json::parse_event_t::key)
            keys.push_back(parsed.get<std::string>());
        return true;
    };
    json parsed = json::parse(text, callback);
    EXPECT_TRUE(parsed.is_object()) << text;
    return keys;
}

using Keys = std::vector<std::string>;

TEST_F(Query, ValuesOrderNullFalseTrueNumbersStringsObjectsThenKeys) {
    // Four children hold 2.5, so their order among each other comes from the keys alone: 9 before
    // 10 as integers, then n2 and tie1 as text.
    cloud_.Send("PUT", "/scores.json", R"({
        "obj": {"x": 1}, "s2": "b", "s1": "a", "n3": 10, "n1": -5, "n2": 2.5, "t": true,
        "f": false, "big": 9000000000000000000, "tie1": 2.5, "10": 2.5, "9": 2.5
    })");
    auto order = [&](const std::string& query) {
        auto answer = cloud_.Send("GET", "/scores.json?" + query);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return TextOrder(answer.body);
    };
    std::string byValue = Q("orderBy", "$value");
    // The limit of 100 is above the 12 children and cuts nothing, so this is the full order:
    // false, true, numbers from -5 up to big, strings, and the object last.
    EXPECT_EQ(order(byValue + "&limitToFirst=100"),
              (Keys{"f", "t", "n1", "9", "10", "n2", "tie1", "n3", "big", "s1", "s2", "obj"}));
    // limitToLast chooses from the end, but the answer still runs upwards.
    EXPECT_EQ(order(byValue + "&limitToLast=3"), (Keys{"s1", "s2", "obj"}));
    EXPECT_EQ(order(byValue + "&limitToFirst=2"), (Keys{"f", "t"}));
    // Both bounds are inclusive: all four children at 2.5 are in, and so is n3 at exactly 10.
    EXPECT_EQ(order(byValue + "&" + Q("startAt", 2.5) + "&" + Q("endAt", 10)),
              (Keys{"9", "10", "n2", "tie1", "n3"}));
    EXPECT_EQ(order(byValue + "&" + Q("equalTo", 2.5)), (Keys{"9", "10", "n2", "tie1"}));
    // A text bound passes over every boolean and number, since strings come after them.
    EXPECT_EQ(order(byValue + "&" + Q("startAt", "a") + "&limitToFirst=1"), (Keys{"s1"}));
    EXPECT_EQ(order(byValue + "&" + Q("equalTo", true)), (Keys{"t"}));
    // The bounds may be of different types. The range from 100 to "a" runs across the border
    // between numbers and strings: big is above 100, s1 equals "a", and s2 with "b" lies beyond.
    EXPECT_EQ(order(byValue + "&" + Q("startAt", 100) + "&" + Q("endAt", "a")),
              (Keys{"big", "s1"}));
    // No match is still a 200 with an empty object, not null, since TextOrder insists on an
    // object.
    EXPECT_EQ(order(byValue + "&" + Q("equalTo", "none")), Keys{});

    // The answer carries each selected child's whole value.
    auto answer =
        json::parse(cloud_.Send("GET", "/scores.json?" + byValue + "&limitToLast=1").body);
    EXPECT_EQ(answer, json::parse(R"({"obj": {"x": 1}})"));
}

TEST_F(Query, KeysOrderIntegersFirstThenBytes) {
    // "-1" and "01" do not count as integers here. They sort among the text keys by their bytes,
    // where "-" comes before "0", "0" before "Z", and capitals before small letters.
    cloud_.Send("PUT", "/plain.json",
                R"({"b": 1, "a": 1, "10": 1, "9": 1, "-1": 1, "01": 1, "Z": 1})");
    auto order = [&](const std::string& query) {
        auto answer = cloud_.Send("GET", "/plain.json?" + query);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return TextOrder(answer.body);
    };
    std::string byKey = Q("orderBy", "$key");
    // No index is needed to order by key.
    EXPECT_EQ(order(byKey + "&limitToFirst=10"), (Keys{"9", "10", "-1", "01", "Z", "a", "b"}));
    EXPECT_EQ(order(byKey + "&limitToLast=2"), (Keys{"a", "b"}));
    EXPECT_EQ(order(byKey + "&" + Q("startAt", "Z")), (Keys{"Z", "a", "b"}));
    // The bound is text but is compared as an integer key: 9 is below 10 and stays in, while byte
    // order would have put "9" after "10".
    EXPECT_EQ(order(byKey + "&" + Q("endAt", "10")), (Keys{"9", "10"}));
    EXPECT_EQ(order(byKey + "&" + Q("equalTo", "a")), (Keys{"a"}));
    // Ordered by key, a bound has to be a string, so the number 3 is a bad request and not an
    // empty answer.
    EXPECT_EQ(cloud_.Send("GET", "/plain.json?" + byKey + "&" + Q("startAt", 3)).status, 400);
}

TEST_F(Query, ChildOrderReadsTheNamedChildMissingOnesFirst) {
    cloud_.Send("PUT", "/people.json", R"({
        "kim": {"age": 30, "name": {"last": "Kim"}},
        "lee": {"age": 25, "name": {"last": "Lee"}},
        "park": {"name": {"last": "Park"}},
        "choi": {"age": "old"},
        "jung": {"age": 25}
    })");
    auto order = [&](const std::string& query) {
        auto answer = cloud_.Send("GET", "/people.json?" + query);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return TextOrder(answer.body);
    };
    // park has no age and comes first. jung and lee tie at 25 and go by key, kim follows with 30,
    // and choi is last because its age is a string.
    EXPECT_EQ(order(Q("orderBy", "age") + "&limitToFirst=10"),
              (Keys{"park", "jung", "lee", "kim", "choi"}));
    EXPECT_EQ(order(Q("orderBy", "age") + "&" + Q("equalTo", 25)), (Keys{"jung", "lee"}));
    // The order can follow a path of several steps. choi and jung have no name and stand at the
    // front, so the last two are Lee and Park.
    EXPECT_EQ(order(Q("orderBy", "name/last") + "&limitToLast=2"), (Keys{"lee", "park"}));
    // A change to the ordered child moves the entry.
    cloud_.Send("PUT", "/people/park/age.json", "99");
    // A PATCH key may be a path: "kim/age" changes that one value and leaves kim's name. The null
    // removes lee, who must vanish from the order too. The ages are then 1, 25, 99 and "old".
    cloud_.Send("PATCH", "/people.json", R"({"kim/age": 1, "lee": null})");
    EXPECT_EQ(order(Q("orderBy", "age") + "&limitToFirst=10"),
              (Keys{"kim", "jung", "park", "choi"}));
}

TEST_F(Query, TheLeaderboardReadGivesTheHundredHighestAndFollowsEveryChange) {
    json board = json::object();
    // 7919 % 500 is 419, which shares no factor with 500, so the 500 players get each multiple of
    // 1000 from 0 to 499000 once, in scattered order. The highest hundred are 400000 to 499000,
    // hence the lowest expected below.
    for (int i = 0; i < 500; ++i)
        board["player" + std::to_string(i)] = int64_t{1000} * ((i * 7919) % 500);
    cloud_.Send("PUT", "/boards/gold.json", board.dump());
    std::string query = Q("orderBy", "$value") + "&limitToLast=100";
    // Parsing gives up the order of the text, so this test looks at who is in the answer and not
    // at their sequence.
    auto read = [&] { return json::parse(cloud_.Send("GET", "/boards/gold.json?" + query).body); };
    json top = read();
    ASSERT_EQ(top.size(), 100u);
    int64_t lowest = INT64_MAX;
    for (const auto& [name, gold] : top.items()) lowest = std::min(lowest, gold.get<int64_t>());
    EXPECT_EQ(lowest, 400000);

    // The three changes cover entering, removal and falling out. newcomer goes to the top with a
    // value still within int64_t, player0 had 0 and was outside the hundred anyway, and player1
    // drops from 419000 to 1. The next player down moves up, so the size stays 100.
    cloud_.Send("PUT", "/boards/gold/newcomer.json", "9000000000000000000");
    cloud_.Send("DELETE", "/boards/gold/player0.json");
    cloud_.Send("PATCH", "/boards/gold.json", R"({"player1": 1})");
    top = read();
    EXPECT_EQ(top.size(), 100u);
    EXPECT_EQ(top.at("newcomer"), 9000000000000000000);
    EXPECT_FALSE(top.contains("player1"));
    // Writing the whole board, or a parent of it, rebuilds its index.
    cloud_.Send("PUT", "/boards.json", R"({"gold": {"a": 1, "b": 2}, "sandbag": {"c": 3}})");
    EXPECT_EQ(read(), json::parse(R"({"a": 1, "b": 2})"));
    EXPECT_EQ(json::parse(cloud_.Send("GET", "/boards/sandbag.json?" + query).body),
              json::parse(R"({"c": 3})"));
    cloud_.Send("DELETE", "/boards.json");
    // A query on a place that no longer exists gives an empty object, as one without matches does.
    EXPECT_EQ(read(), json::object());
}

TEST_F(Query, IndexesOfOneKeyAtTwoLevelsBothFollowAWriteAboveThem) {
    // One write from above fills the order of /nested and that of /nested/a. In the outer one a is
    // an object and sorts after the number 5; in the inner one y with 1 comes before x with 2.
    cloud_.Send("PUT", "/nested.json", R"({"a": {"x": 2, "y": 1}, "b": 5})");
    std::string byValue = Q("orderBy", "$value") + "&limitToFirst=10";
    EXPECT_EQ(TextOrder(cloud_.Send("GET", "/nested.json?" + byValue).body), (Keys{"b", "a"}));
    EXPECT_EQ(TextOrder(cloud_.Send("GET", "/nested/a.json?" + byValue).body), (Keys{"y", "x"}));
}

}  // namespace
