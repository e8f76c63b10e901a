// The rules evaluator on trees held in memory: what the language subset means and what it refuses.

#include "cloud/rules/Rules.h"

#include <gtest/gtest.h>

#include "cloud/rules/PendingView.h"

namespace {

using cloud::json;
using cloud::JsonTree;
using cloud::PendingView;
using cloud::Rules;
using cloud::RulesError;
using cloud::TreePath;

// A tree held as one stored JSON value.
class JsonView : public cloud::TreeView {
  public:
    explicit JsonView(json stored) : stored_(std::move(stored)) {}
    json Get(const TreePath& path) override { return JsonTree::Extract(stored_, path); }
    bool Exists(const TreePath& path) override { return !Get(path).is_null(); }

  private:
    json stored_;
};

const json kAlice = {{"uid", "alice"}, {"provider", "google.com"}, {"token", json::object()}};
const json kBob = {{"uid", "bob"}, {"provider", "google.com"}, {"token", json::object()}};

// Parsed rules over a tree held in memory. The rules argument is only what goes inside "rules",
// and the constructor wraps it into a full document. Read and Write ask for a verdict with the
// time fixed at 1000. Write lays its values over the tree without changing it, so a write in one
// check is not there for the next.
struct Fixture {
    explicit Fixture(const char* rules, const char* tree = "{}")
        : rules(Rules::Parse(std::string(R"~({"rules": )~") + rules + "}")),
          before(json::parse(tree)) {}

    // A null auth is a request with nobody signed in: the rules then see auth == null.
    bool Read(const char* path, const json* auth) {
        return rules.CanRead(TreePath::Parse(path), auth, before, 1000);
    }
    // A request's writes; every path must pass.
    bool Write(std::vector<std::pair<const char*, json>> writes, const json* auth) {
        std::vector<PendingView::Write> stored;
        for (auto& [path, value] : writes) {
            TreePath p = TreePath::Parse(path);
            // The depth is passed along because the nesting limit counts from the root, not from
            // the written value. A null stays null and stands for a removal.
            stored.emplace_back(p, JsonTree::Normalize(value, p.depth()));
        }
        PendingView after(before, stored);
        std::vector<TreePath> paths;
        for (const auto& [path, value] : stored) paths.push_back(path);
        return rules.CanWriteAll(paths, auth, before, after, 1000);
    }

    Rules rules;
    JsonView before;
};

TEST(Rules, AGrantCascadesDownAndADeeperRuleCannotTakeItBack) {
    Fixture f(R"~({"a": {".read": true, "b": {".read": false}}, "c": {"d": {".read": true}}})~");
    EXPECT_TRUE(f.Read("a", nullptr));
    EXPECT_TRUE(f.Read("a/b", nullptr));
    EXPECT_TRUE(f.Read("a/b/deeper/still", nullptr));
    EXPECT_FALSE(f.Read("c", nullptr)) << "a grant below does not open its parent";
    EXPECT_TRUE(f.Read("c/d/e", nullptr));
    EXPECT_FALSE(f.Read("", nullptr)) << "nothing is granted unless a rule says so";
    EXPECT_FALSE(f.Read("x", nullptr));
}

TEST(Rules, WildcardsBindTheirKeyAndLiteralKeysWin) {
    Fixture f(R"~({"user": {"$uid": {".read": "auth != null && auth.uid == $uid",
                                     ".write": "auth.uid == $uid"},
                           "shared": {".read": "auth == null"}}})~");
    // The grant is found at user/$uid with $uid bound to "alice"; the x below it inherits that
    // grant.
    EXPECT_TRUE(f.Read("user/alice/x", &kAlice));
    EXPECT_FALSE(f.Read("user/alice", &kBob));
    EXPECT_FALSE(f.Read("user/alice", nullptr));
    // A user whose uid equals the literal key. The rule under $uid would grant this read, so the
    // refusal shows that only the literal key's rule was asked.
    const json shared = {{"uid", "shared"}};
    EXPECT_TRUE(f.Read("user/shared", nullptr));
    EXPECT_FALSE(f.Read("user/shared", &shared)) << "the literal key's rules apply, not $uid's";
    EXPECT_TRUE(f.Write({{"user/alice/v", 1}}, &kAlice));
    EXPECT_FALSE(f.Write({{"user/alice/v", 1}}, nullptr)) << "an error (auth.uid of null) denies";
}

TEST(Rules, ValidateJudgesWhatIsWrittenButNotRemovals) {
    Fixture f(
        R"~({".write": true, "n": {"$k": {".validate": "newData.isNumber() && newData.val() < 100"}},
                  "s": {".validate": "newData.hasChildren(['a', 'b'])"}})~",
        R"~({"n": {"x": 5}, "s": {"a": 1, "b": 2}})~");
    EXPECT_TRUE(f.Write({{"n/y", 7}}, nullptr));
    EXPECT_FALSE(f.Write({{"n/y", 700}}, nullptr));
    EXPECT_FALSE(f.Write({{"n/y", "7"}}, nullptr));
    // y passes as a number below 100, but z is text, and one bad child refuses the whole value.
    EXPECT_FALSE(f.Write({{"n", {{"y", 1}, {"z", "bad"}}}}, nullptr))
        << "children written inside a value";
    EXPECT_TRUE(f.Write({{"n/x", nullptr}}, nullptr)) << "removals are not validated";
    // Without b, s is left as {"a": 1}, which fails hasChildren(['a', 'b']). Removing s whole
    // leaves nothing to judge, and adding c keeps both needed children.
    EXPECT_FALSE(f.Write({{"s/b", nullptr}}, nullptr))
        << "what stays above a removal still must pass";
    EXPECT_TRUE(f.Write({{"s", nullptr}}, nullptr));
    EXPECT_TRUE(f.Write({{"s/c", 3}}, nullptr));
}

TEST(Rules, ExpressionsSeeDataNewDataRootAuthAndNow) {
    // The ternary operator is outside the subset: the rules do not even load.
    EXPECT_THROW(Rules::Parse(R"~({"rules": {".read": "true ? true : false"}})~"), RulesError);

    Fixture g(R"~({"o": {"$k": {".write": "newData.val() == data.val() + 1"}},
                  "p": {"$k": {".write": "newData.parent().child('flag').val() == 'on' && now == 1000"}},
                  "s": {"$k": {".write": "newData.val().length <= 3 && newData.val().beginsWith('가') && !newData.val().contains('x')"}},
                  "u": {"$k": {".write": "$k == auth.uid + '-' + 'home'"}},
                  "h": {"$k": {".write": "newData.hasChildren() && newData.child('a/b').isBoolean() && root.child('o/c').val() >= 4"}}})~",
              R"~({"o": {"c": 4}, "p": {"flag": "on"}})~");
    // data is the stored 4 and newData the written value: 5 == 4 + 1 passes, 6 does not.
    EXPECT_TRUE(g.Write({{"o/c", 5}}, nullptr));
    EXPECT_FALSE(g.Write({{"o/c", 6}}, nullptr));
    // newData.parent() is p as the request would leave it, so the stored flag is visible beside
    // the new v. The 1000 in the rule is the time Fixture::Write passes.
    EXPECT_TRUE(g.Write({{"p/v", 1}}, nullptr));
    // Each of these syllables takes three bytes in UTF-8, so counting bytes would give 9 and
    // refuse a text of three characters.
    EXPECT_TRUE(g.Write({{"s/v", "가나다"}}, nullptr)) << "length counts characters, not bytes";
    EXPECT_FALSE(g.Write({{"s/v", "가나다라"}}, nullptr));
    // Short enough and with the right beginning, so only the contains('x') part can refuse it. The
    // next one fails on beginsWith alone.
    EXPECT_FALSE(g.Write({{"s/v", "가x"}}, nullptr));
    EXPECT_FALSE(g.Write({{"s/v", "나"}}, nullptr));
    EXPECT_FALSE(g.Write({{"s/v", 5}}, nullptr)) << "a number has no length: an error denies";
    // The two + are worked out before the ==, so $k is compared with the whole text "alice-home".
    EXPECT_TRUE(g.Write({{"u/alice-home", 1}}, &kAlice));
    EXPECT_FALSE(g.Write({{"u/bob-home", 1}}, &kAlice));
    // child('a/b') walks two levels at once, and root reads the stored o/c, where 4 >= 4 just
    // holds. The next value differs only in b being a number instead of a boolean.
    EXPECT_TRUE(g.Write({{"h/v", {{"a", {{"b", true}}}}}}, nullptr));
    EXPECT_FALSE(g.Write({{"h/v", {{"a", {{"b", 1}}}}}}, nullptr));
}

TEST(Rules, ManyWritesOfOneRequestAreJudgedTogether) {
    // From scores/$n, two parent() steps lead to the root of the tree as the request would leave
    // it, and from there down to names/$n.
    Fixture f(R"~({"names": {"$n": {".write": "!data.exists() || data.val() == auth.uid"}},
                  "scores": {"$n": {".write": "newData.parent().parent().child('names').child($n).val() == auth.uid"}}})~",
              R"~({"names": {"bobby": "bob"}})~");
    EXPECT_TRUE(f.Write({{"names/ally", "alice"}, {"scores/ally", 5}}, &kAlice))
        << "the score sees the name written by the same request";
    // The score rule alone would pass, since the new tree has "alice" at names/bobby. The name
    // rule looks at the stored "bob" and fails, and one refused path refuses the request.
    EXPECT_FALSE(f.Write({{"names/bobby", "alice"}, {"scores/bobby", 5}}, &kAlice));
    // The name ally from the first request was not kept in the fixture's tree, so there is no
    // owner to match.
    EXPECT_FALSE(f.Write({{"scores/ally", 5}}, &kAlice));
}

TEST(Rules, RefusesAnythingOutsideTheSubset) {
    const char* refused[] = {
        R"~({"a": {".read": "auth.token.email_verified.matches(/x/)"}})~",  // unsupported method
        R"~({"a": {".read": "query.limitToFirst <= 100"}})~",               // unknown name
        R"~({"a": {".read": "$uid == 'x'"}})~",                             // unbound variable
        R"~({"a": {".read": "data.val() = 1"}})~",
        R"~({"a": {".read": "(true"}})~",
        R"~({"a": {".read": 5}})~",
        R"~({"a": {".frobnicate": true}})~",
        R"~({"$a": {}, "$b": {}})~",  // two wildcards at one level
        R"~({"a": {".indexOn": [5]}})~",
        R"~({"a": {".indexOn": ["$bad"]}})~",
        R"~("not an object")~",
    };
    // Each entry is wrapped in an otherwise complete document, so the entry itself is what has to
    // cause the error.
    for (const char* rules : refused) {
        EXPECT_THROW(Rules::Parse(std::string(R"~({"rules": )~") + rules + "}"), RulesError)
            << rules;
    }
    // Text that is not JSON must also end in a RulesError, so a caller has one exception type to
    // catch for bad rules.
    EXPECT_THROW(Rules::Parse("{"), RulesError);
    EXPECT_THROW(Rules::Parse(R"~({"rules": {}, "extra": 1})~"), RulesError);
    EXPECT_NO_THROW(Rules::Builtin());
}

// A rules text is the operators', but a deep enough nesting would run out of stack while it is
// parsed or evaluated: past what any rule needs it is refused.
TEST(Rules, NestingDeeperThanAnyRuleNeedsIsRefused) {
    const auto rule = [](const std::string& expression) {
        return std::string(R"~({"rules": {".read": ")~") + expression + R"~("}})~";
    };
    // Puts open before inner and close after it, depth times each: "(", "true", ")" at depth 2
    // gives ((true)).
    const auto nested = [](const std::string& open, const std::string& inner,
                           const std::string& close, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += inner;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        const char* open;
        const char* inner;
        const char* close;
    };
    // Four ways to nest: parentheses, lists, negation and method arguments. Each needs its own
    // check, as a limit on one need not hold for the others. Negation has nothing to close it,
    // hence the empty text.
    for (const Case c : {Case{"(", "true", ")"}, Case{"[", "true", "]"}, Case{"!", "true", ""},
                         Case{"'a'.contains(", "'a'", ")"}}) {
        EXPECT_NO_THROW(Rules::Parse(rule(nested(c.open, c.inner, c.close, 20)))) << c.open;
        EXPECT_THROW(Rules::Parse(rule(nested(c.open, c.inner, c.close, 100000))), RulesError)
            << c.open;
    }
}

TEST(Rules, IndexesAreCollectedWithTheirPaths) {
    Rules rules = Rules::Parse(R"~({"rules": {"list": {"rank": {"$board": {".indexOn": ".value"}},
                                                       "people": {".indexOn": ["age", "name/last"]}}}})~");
    // One entry for each listed key, so people gives two of the three. It comes before rank
    // although the text has them the other way round.
    auto indexes = rules.Indexes();
    ASSERT_EQ(indexes.size(), 3u);
    EXPECT_EQ(indexes[0].pattern, (std::vector<std::string>{"list", "people"}));
    EXPECT_EQ(indexes[0].key, "age");
    EXPECT_EQ(indexes[1].key, "name/last");
    // The wildcard's name is dropped: $board becomes a plain "$" in the pattern.
    EXPECT_EQ(indexes[2].pattern, (std::vector<std::string>{"list", "rank", "$"}));
    EXPECT_EQ(indexes[2].key, ".value");
}

}  // namespace
