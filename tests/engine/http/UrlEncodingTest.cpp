/*
 * Checks percent-encoding, its decoding and form bodies against fixed strings, including text
 * outside ASCII, which is escaped byte by byte in UTF-8.
 */
#include "engine/http/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncoding, EncodesAllButTheUnreservedCharacters) {
    EXPECT_EQ(engine::UrlEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(engine::UrlEncode("a b&c=d/e?\"+%"), "a%20b%26c%3Dd%2Fe%3F%22%2B%25");
    EXPECT_EQ(engine::UrlEncode("한"), "%ED%95%9C");
}

// The cloud reads request targets with this: a broken escape is refused, not guessed at.
TEST(UrlEncoding, DecodesEscapesAndPlusAndRefusesBrokenEscapes) {
    EXPECT_EQ(engine::UrlDecode("a%20b+c%ED%95%9C"), "a b c한");
    // With false as second argument a plus stays a plus; only %2B is decoded.
    EXPECT_EQ(engine::UrlDecode("a+b%2B", false), "a+b+");
    EXPECT_EQ(engine::UrlDecode(engine::UrlEncode("x=1&y=\"두 줄\"\n")), "x=1&y=\"두 줄\"\n");
    // Escapes cut short, with a non-hex digit, or with a second % where a digit belongs.
    for (const char* broken : {"100%", "%zz", "%4", "a%4g", "%%41"}) {
        EXPECT_EQ(engine::UrlDecode(broken), std::nullopt) << broken;
    }
}

TEST(UrlEncoding, JoinsFormFields) {
    EXPECT_EQ(engine::FormEncode({}), "");
    EXPECT_EQ(engine::FormEncode({{"tier", "3"}, {"nickname", "가 나"}, {"chat", "a&b"}}),
              "tier=3&nickname=%EA%B0%80%20%EB%82%98&chat=a%26b");
}

}  // namespace
