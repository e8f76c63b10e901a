/*
 * Checks the tag parser from three sides: the text left after stripping, the styled runs a string
 * splits into, and the escaping that keeps typed text from being read as tags. Malformed or
 * unknown markup must come through as ordinary characters. The escape test feeds its output back
 * through the parser, and the last test pins the hex colour forms that the run test uses for its
 * expected values.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichText, TagsAreParsedAndNeverShown) {
    struct Case {
        const char* input;
        const char* visible;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#ff0000>빨강</color> 글자", "빨강 글자"},
        {"<size=40>큰</size><b>굵게</b>", "큰굵게"},
        {"<color=#00ff00><size=20>중첩</size></color>", "중첩"},
        {"a < b > c", "a < b > c"},                // not tags
        {"<i>기울임</i>", "<i>기울임</i>"},        // unknown tags stay text
        {"<color=#zzzzzz>x", "<color=#zzzzzz>x"},  // bad colour is text
        {"<size=abc>x", "<size=abc>x"},
        {"</color>닫기만", "닫기만"},  // a stray closing tag is dropped
        {"<b>열기만", "열기만"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.input), c.visible) << c.input;
}

// The expected split is a, b, c, d, e: closing the size tag leaves d without a size, and closing
// the colour leaves e merely bold.
TEST(RichText, RunsCarryNestedStyles) {
    auto runs = ParseRichText("a<color=#ffff00>b<size=36>c</size>d</color><b>e</b>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].color, Color::FromHex("#ffff00"));
    EXPECT_FALSE(runs[1].size.has_value());
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].size, 36);
    EXPECT_EQ(runs[2].color, Color::FromHex("#ffff00"));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_FALSE(runs[3].size.has_value());
    EXPECT_TRUE(runs[4].bold);
    EXPECT_FALSE(runs[4].color.has_value());
}

TEST(RichText, EscapedTextShowsItsTagsAsTyped) {
    // Just the bracket that opens a recognised tag is replaced. The literals are split after \x9C
    // because a hex escape takes in the hex digits that follow it, so the c of color would become
    // part of it.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>빨강</color>",
         "\xEF\xBC\x9C"
         "color=#ff0000>빨강\xEF\xBC\x9C/color>"},
        {"<size=200><b>크게",
         "\xEF\xBC\x9C"
         "size=200>\xEF\xBC\x9C"
         "b>크게"},
        {"a < b, <3, <i>, <size=x>", "a < b, <3, <i>, <size=x>"},
        {"", ""},
    };
    for (const auto& [typed, escaped] : cases) {
        EXPECT_EQ(EscapeRichText(typed), escaped) << typed;
        auto runs = ParseRichText(EscapeRichText(typed));
        std::string shown;
        for (const auto& run : runs) {
            shown += run.text;
            EXPECT_FALSE(run.color || run.size || run.bold) << typed;
        }
        EXPECT_EQ(shown, escaped) << "nothing of the text is taken for a tag";
    }
}

TEST(Color, HexForms) {
    EXPECT_EQ(Color::FromHex("#ff0000"), (Color{1, 0, 0, 1}));
    // Eight digits carry alpha last: 80 comes back as 0x80.
    auto half = Color::FromHex("#00000080");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->A8(), 0x80);
    EXPECT_FALSE(Color::FromHex("ff0000"));
    EXPECT_FALSE(Color::FromHex("#ff00"));
    EXPECT_FALSE(Color::FromHex("#gg0000"));
}

}  // namespace
}  // namespace engine
