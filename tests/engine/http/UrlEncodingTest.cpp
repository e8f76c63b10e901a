/*
 * Checks percent-encoding, decoding and form joining against fixed strings, including multi-byte
 * UTF-8 text, which is escaped byte by byte.
 */
#include "engine/http/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncoding, EncodesAllButTheUnreservedCharacters) {
    EXPECT_EQ(engine::UrlEncode("Az09-._~"), "Az09-._~");
    // A space becomes %20, not a plus; the decoder accepts both.
    EXPECT_EQ(engine::UrlEncode("a b&c=d/e?\"+%"), "a%20b%26c%3Dd%2Fe%3F%22%2B%25");
    EXPECT_EQ(engine::UrlEncode("한"), "%ED%95%9C");
}

TEST(UrlEncoding, DecodesEscapesAndPlusAndKeepsBrokenEscapes) {
    EXPECT_EQ(engine::UrlDecode("a%20b+c%ED%95%9C"), "a b c한");
    EXPECT_EQ(engine::UrlDecode("100%"), "100%");
    // Neither escape has two hex digits, so both pass through unchanged.
    EXPECT_EQ(engine::UrlDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(engine::UrlDecode(engine::UrlEncode("x=1&y=\"두 줄\"\n")), "x=1&y=\"두 줄\"\n");
}

TEST(UrlEncoding, JoinsFormFields) {
    EXPECT_EQ(engine::FormEncode({}), "");
    EXPECT_EQ(engine::FormEncode({{"tier", "3"}, {"nickname", "가 나"}, {"chat", "a&b"}}),
              "tier=3&nickname=%EA%B0%80%20%EB%82%98&chat=a%26b");
}

}  // namespace
