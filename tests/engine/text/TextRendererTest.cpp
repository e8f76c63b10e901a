/*
 * Draws short strings and judges the pictures by their size and pixels, not against stored images.
 * Two helpers count solid pixels and compare pictures, and many checks set one render against
 * another, so exact glyph sizes need not be known. Without a usable font the renderer reports
 * itself unavailable and yields a null picture, as it does for empty text.
 */
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

#include "engine/text/FontLocator.h"

namespace engine {
namespace {

// Alpha above 128 counts as ink, which leaves out the faint pixels of smoothed edges.
int InkPixels(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) n += p.At(x, y).a > 128;
    return n;
}

bool SamePixels(const Picture& a, const Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.At(x, y) == b.At(x, y))) return false;
    return true;
}

class TextRendererTest : public ::testing::Test {
  protected:
    TextRenderer text;
    TextStyle style;
};

TEST_F(TextRendererTest, FindsAHangulFont) {
    ASSERT_FALSE(FontLocator::Find(false).empty());
    EXPECT_TRUE(text.available());
}

TEST_F(TextRendererTest, HangulDrawsGlyphsNotBoxes) {
    auto ga = text.Render("가", style);
    auto na = text.Render("나", style);
    auto missing = text.Render("\xEE\x80\x80", style);  // U+E000: no glyph in the font
    ASSERT_TRUE(ga && na && missing);
    EXPECT_GT(InkPixels(*ga), 20);
    // A font without Hangul would give the same missing-glyph picture for each syllable, so the
    // two must differ from each other and the first from U+E000.
    EXPECT_FALSE(SamePixels(*ga, *na));
    EXPECT_FALSE(SamePixels(*ga, *missing));
}

TEST_F(TextRendererTest, TagsChangeColourAndAreNotDrawn) {
    auto tagged = text.Render("<color=#ff0000>가</color>", style);
    auto plain = text.Render("가", style);
    ASSERT_TRUE(tagged && plain);
    EXPECT_EQ(tagged->width(), plain->width());  // the tag takes no room
    bool red = false;
    for (int y = 0; y < tagged->height(); ++y)
        for (int x = 0; x < tagged->width(); ++x) {
            Pixel p = tagged->At(x, y);
            // Only nearly opaque pixels are judged, since soft edges may be weaker; the flag
            // proves at least one was seen.
            if (p.a > 200) {
                red = true;
                EXPECT_GT(p.r, 200);
                EXPECT_LT(p.g, 40);
            }
        }
    EXPECT_TRUE(red);
}

TEST_F(TextRendererTest, SizeTagMakesTallerText) {
    auto small = text.Render("가", style);
    auto big = text.Render("<size=48>가</size>", style);
    ASSERT_TRUE(small && big);
    EXPECT_GT(big->height(), small->height());
}

TEST_F(TextRendererTest, WrapsAtTheWidthAndOnLineBreaks) {
    auto one = text.Render("가나다", style);
    auto two = text.Render("가나다\n라마바", style);
    ASSERT_TRUE(one && two);
    // Two lines may fall up to 2 pixels short of twice the height of one.
    EXPECT_GE(two->height(), one->height() * 2 - 2);
    style.maxWidth = 60;
    auto wrapped = text.Render("가나다라마바사아자차", style);
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->width(), 60);
    EXPECT_GE(wrapped->height(), one->height() * 2);
}

TEST_F(TextRendererTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(text.Render("", style), nullptr);
}

TEST(TextRendererNoFont, MissingFontIsNotAvailable) {
    TextRenderer text("/nonexistent.ttf", "");
    EXPECT_FALSE(text.available());
    EXPECT_EQ(text.Render("가", TextStyle{}), nullptr);
}

}  // namespace
}  // namespace engine
