// The database's REST answers, request by request, against a running service with open rules.

#include <gtest/gtest.h>

#include "EventStream.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::json;
using cloudtest::TempDir;
using cloudtest::TestCloud;

// The rules folder has to be declared before the cloud: Options writes the rules file into it
// while the cloud is being initialised, and the folder must outlive the service that was given its
// path.
class DatabaseProtocol : public ::testing::Test {
  protected:
    DatabaseProtocol() : cloud_(Options()) {}
    cloud::ServiceOptions Options() {
        cloud::ServiceOptions options;
        options.rulesPath = cloudtest::WriteOpenRules(rulesDir_.path());
        return options;
    }

    // The fields are plain pointers, so a target built at run time has to stay alive and unchanged
    // until its step has been sent.
    struct Step {
        const char* method;
        const char* target;  // path and query, as sent
        const char* body;
        int status;
        const char* answer;  // JSON; "" for an empty body
    };
    // Steps run in order against one tree, so each sees what the earlier ones left behind. A
    // failed step does not stop the rest, and the trace tells which request it was.
    void Run(const std::vector<Step>& steps) {
        for (const auto& step : steps) {
            auto answer = cloud_.Send(step.method, step.target, step.body);
            SCOPED_TRACE(std::string(step.method) + " " + step.target + " " + step.body);
            EXPECT_EQ(answer.status, step.status) << answer.body;
            if (std::string(step.answer).empty()) {
                EXPECT_EQ(answer.body, "");
            } else {
                // Both sides are compared as parsed JSON, so spacing and key order do not matter.
                // The answer is parsed without exceptions: a malformed body becomes a discarded
                // value, which fails the comparison and does not end the test.
                EXPECT_EQ(json::parse(answer.body, nullptr, false), json::parse(step.answer));
            }
        }
    }

    TempDir rulesDir_;
    TestCloud cloud_;
};

TEST_F(DatabaseProtocol, WritesAndReadsFollowTheTreeSemantics) {
    // A write answers with the data as it was sent and not as it was stored: writing {} answers {}
    // although the node is removed. In the shallow answer true only marks that a child exists,
    // since e holds false at that point. Deleting a node that was never there answers 200 and null
    // like any other delete.
    Run({
        {"GET", "/nothing/here.json", "", 200, "null"},
        {"PUT", "/a.json", R"({"b": {"c": 1, "d": "x"}, "e": true})", 200,
         R"({"b": {"c": 1, "d": "x"}, "e": true})"},
        {"GET", "/a/b/c.json", "", 200, "1"},
        {"GET", "/a.json", "", 200, R"({"b": {"c": 1, "d": "x"}, "e": true})"},
        // PUT replaces the whole subtree.
        {"PUT", "/a/b.json", R"({"z": 2})", 200, R"({"z": 2})"},
        {"GET", "/a.json", "", 200, R"({"b": {"z": 2}, "e": true})"},
        // PATCH replaces only the named children; keys may be paths.
        {"PATCH", "/a.json", R"({"e": false, "b/y": 3, "n/m": "deep"})", 200,
         R"({"e": false, "b/y": 3, "n/m": "deep"})"},
        {"GET", "/a.json", "", 200, R"({"b": {"z": 2, "y": 3}, "e": false, "n": {"m": "deep"}})"},
        // A null inside a PATCH removes that child; emptied parents go with it.
        {"PATCH", "/a.json", R"({"n/m": null})", 200, R"({"n/m": null})"},
        {"GET", "/a/n.json", "", 200, "null"},
        {"GET", "/a.json?shallow=true", "", 200, R"({"b": true, "e": true})"},
        // Writing null, {} or [] removes the node, and a parent left empty.
        {"PUT", "/a/b/z.json", "null", 200, "null"},
        {"PUT", "/a/b/y.json", "{}", 200, "{}"},
        {"GET", "/a.json", "", 200, R"({"e": false})"},
        {"PUT", "/a/e.json", "[]", 200, "[]"},
        {"GET", "/a.json", "", 200, "null"},
        // A leaf becomes an object when a child is written beneath it, and back.
        {"PUT", "/leaf.json", "5", 200, "5"},
        {"PUT", "/leaf/child.json", "6", 200, "6"},
        {"GET", "/leaf.json", "", 200, R"({"child": 6})"},
        {"PUT", "/leaf.json", "\"text\"", 200, "\"text\""},
        {"GET", "/leaf/child.json", "", 200, "null"},
        {"DELETE", "/leaf.json", "", 200, "null"},
        {"GET", "/leaf.json", "", 200, "null"},
        {"DELETE", "/never/was.json", "", 200, "null"},
    });
}

TEST_F(DatabaseProtocol, ListsNumbersAndStringsKeepTheirForm) {
    // Integers keep the full 64-bit range, down to -9223372036854775808, and strings of digits
    // keep their leading zeros. Whether a node reads back as a list depends on how its indexes are
    // filled: with index 2 alone armedCustom stays an object, while with 0 and 2, two of three
    // slots, it becomes a list with null in the hole.
    Run({
        {"PUT", "/rec/gold.json", "9000000000000000000", 200, "9000000000000000000"},
        {"GET", "/rec/gold.json", "", 200, "9000000000000000000"},
        {"PUT", "/rec/min.json", "-9223372036854775808", 200, "-9223372036854775808"},
        {"GET", "/rec/min.json", "", 200, "-9223372036854775808"},
        {"PUT", "/rec/rate.json", "0.25", 200, "0.25"},
        {"GET", "/rec/rate.json", "", 200, "0.25"},
        // A list written whole, as an index map, or one element at a time reads back as a list.
        {"PUT", "/rec/weaponList.json", R"(["100000000000000001", "100000000000000002"])", 200,
         R"(["100000000000000001", "100000000000000002"])"},
        {"GET", "/rec/weaponList.json", "", 200, R"(["100000000000000001", "100000000000000002"])"},
        {"PUT", "/rec/etcList.json", R"({"0": "000001", "1": "000002", "2": "000003"})", 200,
         R"({"0": "000001", "1": "000002", "2": "000003"})"},
        {"GET", "/rec/etcList.json", "", 200, R"(["000001", "000002", "000003"])"},
        {"PUT", "/rec/armedCustom/2.json", "\"x\"", 200, "\"x\""},
        {"GET", "/rec/armedCustom.json", "", 200, R"({"2": "x"})"},
        {"PUT", "/rec/armedCustom/0.json", "\"w\"", 200, "\"w\""},
        {"GET", "/rec/armedCustom.json", "", 200, R"(["w", null, "x"])"},
        // An empty list leaves no node.
        {"PUT", "/rec/weaponList.json", "[]", 200, "[]"},
        {"GET", "/rec/weaponList.json", "", 200, "null"},
        {"PUT", "/rec/name.json", R"("창고왕 \"quoted\" \n")", 200, R"("창고왕 \"quoted\" \n")"},
        {"GET", "/rec/name.json", "", 200, R"("창고왕 \"quoted\" \n")"},
        {"PUT", "/rec/empty.json", R"("")", 200, R"("")"},
        {"GET", "/rec/empty.json", "", 200, R"("")"},
    });
}

TEST_F(DatabaseProtocol, PostMakesOrderedPushIds) {
    std::vector<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        auto answer = cloud_.Send("POST", "/log.json", json{{"n", i}}.dump());
        ASSERT_EQ(answer.status, 200) << answer.body;
        // The answer to a POST holds the new key under "name"; the stored value itself is not
        // repeated.
        std::string id = json::parse(answer.body).at("name");
        EXPECT_EQ(id.size(), 20u);
        if (!ids.empty()) {
            // Later ids must be greater as plain strings, because readers that order by key rely
            // on that to get the entries in the order of posting.
            EXPECT_LT(ids.back(), id) << "push ids sort in the order they were made";
        }
        ids.push_back(id);
    }
    json log = json::parse(cloud_.Send("GET", "/log.json").body);
    ASSERT_EQ(log.size(), 20u);
    // The ids were collected in posting order, so the one at index 7 must lead to the entry
    // written with n = 7.
    EXPECT_EQ(log.at(ids[7]).at("n"), 7);
    // Posting null is answered with 200 but leaves no node, so the count below stays at 20.
    EXPECT_EQ(cloud_.Send("POST", "/log.json", "null").status, 200);
    EXPECT_EQ(json::parse(cloud_.Send("GET", "/log.json?shallow=true").body).size(), 20u);
}

TEST_F(DatabaseProtocol, PrintSilentAndShallow) {
    // With print=silent a success is 204 with no body, even for a GET. A shallow read of an object
    // replaces its children with true, while a shallow read of a leaf gives the value itself, here
    // 2, and a missing node gives null.
    Run({
        {"PUT", "/s.json?print=silent", R"({"a": {"b": 1}, "c": 2})", 204, ""},
        {"PATCH", "/s.json?print=silent", R"({"d": 3})", 204, ""},
        {"POST", "/s/list.json?print=silent", "1", 204, ""},
        {"GET", "/s.json?print=silent", "", 204, ""},
        {"GET", "/s.json?shallow=true", "", 200,
         R"({"a": true, "c": true, "d": true, "list": true})"},
        {"GET", "/s/c.json?shallow=true", "", 200, "2"},
        {"GET", "/s/none.json?shallow=true", "", 200, "null"},
        {"DELETE", "/s.json?print=silent", "", 204, ""},
        {"GET", "/s.json", "", 200, "null"},
    });
}

TEST_F(DatabaseProtocol, BadRequestsAreRefusedWithTheirErrorAndWriteNothing) {
    // This value is the witness for the whole test: many of the refused writes aim at it, and it
    // must still be there unchanged at the end.
    cloud_.Send("PUT", "/keep.json", R"({"v": 1})");
    // The path has 33 keys, one d and 32 times k, which is deeper than the service accepts. The
    // string must not change after the steps are built, since they hold a pointer into it.
    std::string deep = "/d";
    for (int i = 0; i < 32; ++i) deep += "/k";
    deep += ".json";
    // A write is refused as a whole: the valid "ok" next to "bad$" and the valid "v" next to
    // "x//y" must not be stored. In a PATCH, "a" and "a/b" clash because one path lies inside the
    // other. The escapes %23 and %00 decode to characters that a key may not hold, and %zz is no
    // escape at all. A limit needs an orderBy, must be a number above zero, and cannot be given
    // from both ends.
    std::vector<Step> steps = {
        {"PUT", "/keep.json", "{\"v\": ", 400, ""},
        {"PUT", "/keep.json", R"({"bad.key": 1})", 400, ""},
        {"PUT", "/keep.json", R"({"ok": 1, "bad$": 2})", 400, ""},
        {"PATCH", "/keep.json", R"([1, 2])", 400, ""},
        {"PATCH", "/keep.json", R"({"a": 1, "a/b": 2})", 400, ""},
        {"PATCH", "/keep.json", R"({"v": 2, "x//y": 3})", 400, ""},
        {"PATCH", "/keep.json", R"({"": 3})", 400, ""},
        {"PUT", "/a..b.json", "1", 400, ""},
        {"PUT", "/a%23b.json", "1", 400, ""},
        {"PUT", "/a%00b.json", "1", 400, ""},
        {"PUT", "/a%zzb.json", "1", 400, ""},
        {"PUT", "/a//b.json", "1", 400, ""},
        {"PUT", deep.c_str(), "1", 400, ""},
        {"GET", "/keep.json?limitToLast=2", "", 400, ""},
        {"GET", "/keep.json?orderBy=%22%24key%22&limitToLast=0", "", 400, ""},
        {"GET", "/keep.json?orderBy=%22%24key%22&limitToLast=x", "", 400, ""},
        {"GET", "/keep.json?orderBy=%22%24key%22&limitToLast=1&limitToFirst=1", "", 400, ""},
        {"GET", "/keep.json?orderBy=%22%24value%22", "", 400, ""},  // no index there
        {"GET", "/keep.json?orderBy=$value", "", 400, ""},          // not a JSON string
        {"GET", "/keep.json?orderBy=%22%24key%22&startAt=%7B%7D", "", 400, ""},
        {"GET", "/keep.json?shallow=maybe", "", 400, ""},
        {"GET", "/keep.json?print=loud", "", 400, ""},
        {"GET", "/keep.json?bogus=1", "", 400, ""},
        {"GET", "/keep.json?print=silent&print=silent", "", 400, ""},
        {"PUT", "/keep.json?orderBy=%22%24key%22", "1", 400, ""},
        {"OPTIONS", "/keep.json", "", 405, ""},
        {"GET", "/keep", "", 404, ""},
    };
    // The steps are not passed to Run because it would expect an empty body. A refusal carries a
    // JSON object with an error text, and only its shape is checked here, so the answer field of
    // these steps is not used.
    for (const auto& step : steps) {
        auto answer = cloud_.Send(step.method, step.target, step.body);
        EXPECT_EQ(answer.status, step.status)
            << step.method << " " << step.target << " " << step.body;
        json error = json::parse(answer.body, nullptr, false);
        // The type is tested first, so a body that is not an object fails the check without being
        // searched for a key.
        EXPECT_TRUE(error.is_object() && error.contains("error") && error["error"].is_string())
            << step.target << ": " << answer.body;
        EXPECT_EQ(answer.Header("content-type"), "application/json; charset=utf-8") << step.target;
    }
    EXPECT_EQ(json::parse(cloud_.Send("GET", "/keep.json").body), json::parse(R"({"v": 1})"));
    // The root lists no a or d, so the refused paths did not leave partly built parents behind.
    EXPECT_EQ(cloud_.Send("GET", "/.json?shallow=true").body,
              R"({"keep":true,"list":true,"server":true})");
}

TEST_F(DatabaseProtocol, AnUnindexedQueryNamesTheIndexToAdd) {
    // Nothing has been written under /people in this test, so the refusal depends on the rules and
    // not on the data. The message names both the child and the path that the missing index needs.
    auto answer = cloud_.Send("GET", "/people.json?orderBy=%22height%22&limitToFirst=1");
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(
        json::parse(answer.body).at("error"),
        "Index not defined, add \".indexOn\": \"height\", for path \"/people\", to the rules");
}

TEST_F(DatabaseProtocol, StringsLongerThanTenMegabytesAndBodiesOverSixteenAreRefused) {
    // Exactly 10 * 1024 * 1024 = 10485760 characters are accepted and one more is refused. That
    // body is still below the limit for whole requests, so it is the string check that answers
    // 400.
    std::string tenMb(10 * 1024 * 1024, 'x');
    EXPECT_EQ(cloud_.Send("PUT", "/big.json", json(tenMb).dump()).status, 200);
    EXPECT_EQ(cloud_.Send("PUT", "/big.json", json(tenMb + "y").dump()).status, 400);
    // The string alone is one byte over 16 MB, before its two quotes are added. The size of the
    // body is what refuses it, with 413 where an overlong string gives 400.
    auto over =
        cloud_.Send("PUT", "/big2.json", json(std::string(16 * 1024 * 1024 + 1, 'z')).dump());
    EXPECT_EQ(over.status, 413);
    EXPECT_EQ(cloud_.Send("GET", "/big2.json").body, "null");
    // The earlier value is still complete, so the refused longer string neither replaced nor cut
    // it.
    EXPECT_EQ(json::parse(cloud_.Send("GET", "/big.json").body).get<std::string>().size(),
              tenMb.size());
}

}  // namespace
