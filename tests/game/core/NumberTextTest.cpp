#include "game/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(NumberTextTest, FixedRoundsToTheGivenPlaces) {
    struct Case {
        float value;
        int32_t decimals;
        std::string text;
    };
    const std::vector<Case> cases = {
        {12.5f, 2, "12.50"}, {0.25f, 1, "0.2"},  // a tie rounds to even
        {2.96f, 1, "3.0"},   {7.6f, 0, "8"},    {-1.25f, 1, "-1.2"},
        {0.0f, 2, "0.00"},   {0.35f, 1, "0.3"},  // 0.35f is stored a little below 0.35
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

}  // namespace
}  // namespace game
