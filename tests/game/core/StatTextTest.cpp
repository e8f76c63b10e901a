/*
 * Pins the texts shown for stats, asked of the game manager that the fixture provides. The value
 * text and the label are separate calls whose results are joined in that order, so the percent
 * sign or space between them belongs to the label. Unknown keys give an empty string from both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class StatTextTest : public GameFixture {};

TEST_F(StatTextTest, ValueTextsByFormat) {
    struct Case {
        std::string key;
        float value;
        std::string text;
    };
    // The rounding differs by format. Whole percents round halves to even, so 12.5 gives 12 and
    // 37.5 gives 38, while one-decimal texts round halves away from zero, so 1.25 gives 1.3. The
    // int format cuts toward zero. 1e12f prints as 999999995904 because that is the nearest float.
    const std::vector<Case> cases = {
        {"cooltime", 0.8f, "80"},  // abs%
        {"discount", -0.05f, "5"},
        {"perStrength", 0.25f, "25"},   // nearest%
        {"perStrength", 0.125f, "12"},  // 12.5: halves to even
        {"perStrength", 0.375f, "38"},  // 37.5
        {"attackRange", 1.3f, "1.3"},   // F1
        {"vision", 1.5f, "1.5"},
        {"moveSpeed", 2, "2.0"},
        {"attackSpeed", 1.25f, "1.3"},  // an exact half rounds away from zero
        {"magnet", -0.25f, "-0.3"},
        {"perDamage", 0.25f, "25.0"},  // %1
        {"critical", 0.15f, "15.0"},
        {"critical", 0.153f, "15.3"},
        {"strength", 7.9f, "7"},  // int
        {"strength", -7.9f, "-7"},
        {"maxHealth", 3, "3"},
        {"skillCount", 1e12f, "999999995904"},
        {"perPhysicsSkillDamage2", 0.5f, ""},  // no format
        {"damage", 5, ""},
        {"maxInven", 1, ""},
        {"nothing", 1, ""},
        {"Critical", 0.15f, ""},  // keys are case-sensitive
    };
    for (const Case& c : cases)
        EXPECT_EQ(gm_->GetStatValueStr(c.key, c.value), c.text) << c.key << " " << c.value;
}

TEST_F(StatTextTest, Labels) {
    EXPECT_EQ(gm_->GetStatName("vision"), " 시야");
    EXPECT_EQ(gm_->GetStatName("critical"), "% 급소확률");
    EXPECT_EQ(gm_->GetStatName("perUnionDamage"), "% 피해증가");
    EXPECT_EQ(gm_->GetStatName("health"), " 체력");
    // This label has no leading space or percent sign, matching the empty value text of maxInven.
    EXPECT_EQ(gm_->GetStatName("maxInven"), "가방공간증가");
    EXPECT_EQ(gm_->GetStatName("perIceSkillDamage2"), "");
    EXPECT_EQ(gm_->GetStatName(""), "");
    EXPECT_EQ(gm_->GetStatName("Vision"), "");
    // A stat reads as its value text and then its label.
    EXPECT_EQ(gm_->GetStatValueStr("critical", 0.15f) + gm_->GetStatName("critical"),
              "15.0% 급소확률");
}

TEST_F(StatTextTest, StepAndCategoryWords) {
    EXPECT_EQ(gm_->GetStatStepName(3), " <color=#00ff00>상</color>");
    EXPECT_EQ(gm_->GetStatStepName(2), " <color=#b0ff00>중</color>");
    // Steps other than 2 and 3, including those out of range, fall back to the lowest word.
    for (int32_t step : {1, 0, 4, -1})
        EXPECT_EQ(gm_->GetStatStepName(step), " <color=#ffff00>하</color>");
    // Categories 1 to 5 have words; 0 and the out-of-range 6 both give a dash.
    const std::vector<std::string> names = {"-", "물리", "전기", "화염", "얼음", "대지", "-"};
    for (int32_t c = 0; c <= 6; ++c)
        EXPECT_EQ(gm_->GetSkillCategoryKorName(c), names[static_cast<size_t>(c)]) << c;
}

}  // namespace
}  // namespace game
