/*
 * Pins down how JSON text becomes a stored value and how it reads back. Parse turns text into
 * JSON, Normalize checks keys and depth and drops whatever is empty, ReadForm turns index maps
 * back into lists, and Extract picks a value out of a stored one. Refused input has to surface as
 * an HttpError, which is what the tests for bad text, keys and depth look for.
 */
#include "cloud/store/JsonTree.h"

#include <gtest/gtest.h>

#include <string>

#include "cloud/HttpError.h"

namespace {

using cloud::HttpError;
using cloud::json;
using cloud::JsonTree;

json J(const char* text) {
    return json::parse(text);
}

// What a value written and read back at once looks like.
json RoundTrip(const json& written) {
    // Depth 1 treats the value as if written at a top-level key.
    return JsonTree::ReadForm(JsonTree::Normalize(written, 1));
}

TEST(JsonTree, NullsAndEmptiesVanishAndLeaveNoEmptyParents) {
    struct Case {
        const char* written;
        const char* stored;  // "null" when nothing is left
    } cases[] = {
        {"null", "null"},
        {"{}", "null"},
        {"[]", "null"},
        {R"({"a": null})", "null"},
        {R"({"a": {"b": {}}, "c": []})", "null"},
        {R"({"a": {"b": null, "c": 1}})", R"({"a": {"c": 1}})"},
        {R"([null, [], {}])", "null"},
        {R"({"a": ""})", R"({"a": ""})"},  // an empty string is a value
        {R"({"a": false, "b": 0})", R"({"a": false, "b": 0})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonTree::Normalize(J(c.written), 1), J(c.stored)) << c.written;
    }
}

TEST(JsonTree, ListsAreStoredAsIndexMapsAndReadBackByTheArrayRule) {
    // An object reads back as a list only if every key is a plain index and the largest is less
    // than twice the number of keys. Keys 0 and 3 pass, as 3 < 4, and the holes become nulls; keys
    // 0 and 4 fail, as 4 is not < 4, and stay a map.
    struct Case {
        const char* written;
        const char* read;
    } cases[] = {
        {R"([1, 2, 3])", R"([1, 2, 3])"},
        {R"([1, null, 3])", R"([1, null, 3])"},            // a hole reads back as null
        {R"({"0": "a", "1": "b"})", R"(["a", "b"])"},      // an index map is an array
        {R"({"1": "a"})", R"([null, "a"])"},               // largest 1 < 2 x 1 keys
        {R"({"2": "a"})", R"({"2": "a"})"},                // largest 2 is not < 2
        {R"({"0": 1, "3": 2})", R"([1, null, null, 2])"},  // largest 3 < 2 x 2 keys
        {R"({"0": 1, "4": 2})", R"({"0": 1, "4": 2})"},
        {R"({"0": 1, "2": 2})", R"([1, null, 2])"},
        {R"({"00": 1, "1": 2})", R"({"00": 1, "1": 2})"},  // leading zero: not an index
        {R"({"-1": 1, "0": 2})", R"({"-1": 1, "0": 2})"},
        {R"({"0": 1, "x": 2})", R"({"0": 1, "x": 2})"},
        {R"({"4294967296": 1})", R"({"4294967296": 1})"},   // past 32 bits
        {R"([[1, 2], {"0": "x"}])", R"([[1, 2], ["x"]])"},  // nested lists too
        {R"(["", "b"])", R"(["", "b"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundTrip(J(c.written)), J(c.read)) << c.written;
}

TEST(JsonTree, IntegersKeepEverySignedSixtyFourBitValue) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so a detour
    // through floating point would change its text.
    for (const char* text : {"9000000000000000000", "9223372036854775807", "-9223372036854775808",
                             "9007199254740993", "0", "-1"}) {
        json stored = JsonTree::Normalize(JsonTree::Parse(text), 1);
        ASSERT_TRUE(stored.is_number_integer()) << text;
        EXPECT_EQ(stored.dump(), text);
    }
    // Beyond the signed range an integer cannot be kept exactly: it becomes a double.
    json big = JsonTree::Normalize(JsonTree::Parse("18446744073709551615"), 1);
    EXPECT_TRUE(big.is_number_float());
    EXPECT_DOUBLE_EQ(big.get<double>(), 18446744073709551615.0);
    EXPECT_TRUE(JsonTree::Normalize(JsonTree::Parse("1.5"), 1).is_number_float());
}

TEST(JsonTree, RefusesBadKeysDeepValuesAndMalformedText) {
    // The last two keys hold control characters, written as JSON escapes so that the text itself
    // is well formed.
    const char* bad[] = {
        R"({"a.b": 1})", R"({"a$": 1})", R"({"#": 1})",       R"({"[x": 1})",      R"({"x]": 1})",
        R"({"a/b": 1})", R"({"": 1})",   "{\"a\\u0001\": 1}", "{\"a\\u007f\": 1}",
    };
    for (const char* text : bad) {
        try {
            JsonTree::Normalize(JsonTree::Parse(text), 1);
            ADD_FAILURE() << "accepted " << text;
        } catch (const HttpError& e) {
            // The status counts as well as the type: a bad key has to be reported as a 400.
            EXPECT_EQ(e.status(), 400) << text;
        }
    }
    // 768 is the longest key accepted, so 769 is the first refused.
    std::string longKey(769, 'k');
    EXPECT_THROW(JsonTree::Normalize(json{{longKey, 1}}, 1), HttpError);
    EXPECT_NO_THROW(JsonTree::Normalize(json{{std::string(768, 'k'), 1}}, 1));
    EXPECT_NO_THROW(JsonTree::Normalize(json{{"창고왕 닉네임", 1}}, 1));

    // 1e400 has valid number syntax but is too large for a double, and it is refused rather than
    // turned into infinity.
    for (const char* text : {"{", "[1,", "{\"a\" 1}", "nul", "'a'", "{\"a\":1}}", "1e400"}) {
        EXPECT_THROW(JsonTree::Parse(text), HttpError) << text;
    }
}

TEST(JsonTree, DepthCountsFromTheWrittenPath) {
    // A value whose leaves lie `levels` keys below the path it is written at.
    auto nested = [](int levels) {
        json value = 1;
        for (int i = 0; i < levels; ++i) value = json{{"k", value}};
        return value;
    };
    // The limit is the written depth plus the levels below it: 1 + 31 and 30 + 2 give 32 and pass,
    // while 1 + 32 and 30 + 3 give 33 and fail.
    EXPECT_NO_THROW(JsonTree::Normalize(nested(31), 1));  // leaves at depth 32
    EXPECT_THROW(JsonTree::Normalize(nested(32), 1), HttpError);
    EXPECT_NO_THROW(JsonTree::Normalize(nested(2), 30));
    EXPECT_THROW(JsonTree::Normalize(nested(3), 30), HttpError);

    // Hostile nesting is refused before any parser recursion.
    std::string deep(100000, '[');
    EXPECT_EQ(JsonTree::NestingDepth(deep), 100000u);
    EXPECT_THROW(JsonTree::Parse(deep), HttpError);
    // Brackets inside strings do not count, and the escaped quote in b does not end its string, so
    // only the outer object is left.
    EXPECT_EQ(JsonTree::NestingDepth(R"({"a": "[[[[{{{{", "b": "\"[["})"), 1u);
}

TEST(JsonTree, ExtractFindsTheValueAtARelativePath) {
    json stored = J(R"({"a": {"b": {"c": 3}}, "d": 4})");
    EXPECT_EQ(JsonTree::Extract(stored, cloud::TreePath::Parse("a/b/c")), 3);
    EXPECT_EQ(JsonTree::Extract(stored, cloud::TreePath::Parse("a/x")), nullptr);
    // d holds a plain 4. Asking for something below a leaf gives null, just as a missing key does,
    // and does not throw.
    EXPECT_EQ(JsonTree::Extract(stored, cloud::TreePath::Parse("d/e")), nullptr);
    EXPECT_EQ(JsonTree::Extract(stored, cloud::TreePath()), stored);
}

}  // namespace
