/*
 * Pins how SplitUnderscores cuts a text: n underscores give n + 1 parts, empty ones included,
 * except that an empty text gives no parts instead of a single empty one.
 */
#include "game/core/Split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(SplitTest, UnderscoresKeepEmptyPartsButAnEmptyTextHasNone) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(SplitUnderscores(""), Parts{});
    EXPECT_EQ(SplitUnderscores("kim"), Parts{"kim"});
    EXPECT_EQ(SplitUnderscores("kim_lee_park"), (Parts{"kim", "lee", "park"}));
    EXPECT_EQ(SplitUnderscores("a__b"), (Parts{"a", "", "b"}));
    EXPECT_EQ(SplitUnderscores("_a_"), (Parts{"", "a", ""}));
    EXPECT_EQ(SplitUnderscores("_"), (Parts{"", ""}));
}

}  // namespace
}  // namespace game
