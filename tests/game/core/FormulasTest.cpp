/*
 * Pins the arithmetic of the economy and equipment: balances and their caps, prices, reinforcement
 * odds, damage multipliers, random draws, number display and inventory size. The tests write
 * inputs into the record, the player or the manager's flags, call one formula and compare the
 * result, with exact equality for single-precision values. Random helpers are checked over many
 * draws, by outcomes that must hold on every draw, by frequency or by the set of values seen.
 * Expected numbers depend on where a product is cut to an integer and where a limit is applied, so
 * those steps must keep their order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class CurrencyTest : public GameFixture {};

TEST_F(CurrencyTest, GoldIsCappedAndNeverOverflows) {
    record().gold = 10;
    // 10 + 8,999,999,999,999,999,995 is 5 over the cap but still fits 64 bits. The next call, with
    // the largest int64, would wrap if the sum were taken before checking the cap.
    gm_->AddGold(8'999'999'999'999'999'995);
    EXPECT_EQ(record().gold, 9'000'000'000'000'000'000);
    gm_->AddGold(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(record().gold, 9'000'000'000'000'000'000);
    // A negative amount is accepted here and lowers the balance, while SubGold refuses one.
    gm_->AddGold(-1);
    EXPECT_EQ(record().gold, 8'999'999'999'999'999'999);
}

TEST_F(CurrencyTest, SpendingRefusesNegativeAndTooMuch) {
    record().gold = 100;
    EXPECT_FALSE(gm_->SubGold(-5));
    EXPECT_FALSE(gm_->SubGold(101));
    EXPECT_EQ(record().gold, 100);
    EXPECT_TRUE(gm_->SubGold(100));
    EXPECT_EQ(record().gold, 0);

    record().coin = 5;
    EXPECT_FALSE(gm_->SubCoin(6));
    EXPECT_TRUE(gm_->SubCoin(5));
    EXPECT_EQ(record().coin, 0);
    // A negative spend adds, within the cap, instead of wrapping.
    EXPECT_TRUE(gm_->SubCoin(INT32_MIN));
    // Taking INT32_MIN from 0 gives 2,147,483,648, one more than an int32 holds, so the result has
    // to be worked out in a wider type before it is capped.
    EXPECT_EQ(record().coin, 999'999'999);
}

TEST_F(CurrencyTest, CoinsAndExperienceHaveTheirCaps) {
    record().coin = 999'999'000;
    gm_->AddCoin(5000);
    EXPECT_EQ(record().coin, 999'999'999);
    gm_->AddCoin(INT32_MAX);
    EXPECT_EQ(record().coin, 999'999'999);

    gm_->AddExp(9'999'999);
    // 9,999,999 plus INT32_MAX passes the int32 range, so the cap of 10,000,000 must hold without
    // a wrapped sum.
    gm_->AddExp(INT32_MAX);
    EXPECT_EQ(record().stat[9], 10'000'000);
    EXPECT_FALSE(gm_->SubExp(10'000'001));
    EXPECT_TRUE(gm_->SubExp(10'000'000));
    EXPECT_EQ(record().stat[9], 0);

    // The second pool has the same cap but lives in stat[17]; stat[9] must stay untouched.
    gm_->AddExp2(12'000'000);
    EXPECT_EQ(record().stat[17], 10'000'000);
    EXPECT_EQ(record().stat[9], 0) << "the second pool is its own slot";
    EXPECT_TRUE(gm_->SubExp2(1));
    EXPECT_EQ(record().stat[17], 9'999'999);
}

class PriceTest : public GameFixture {};

TEST_F(PriceTest, TrainingPricesFollowTheDishesInFloat) {
    struct Case {
        bool dish18, dish19;
        int32_t level, scale;
        int64_t price;
    };
    // 0.95 - 0.15 is 0.79999995 in float, so a scale of 8500 costs 6799 a level, not 6800.
    const std::vector<Case> cases = {
        {false, false, 10, 20, 200}, {true, false, 10, 20, 190},
        {true, true, 10, 20, 150},   {true, true, 1, 8500, 6799},
        {false, true, 3, 20, 51},    {false, false, INT32_MAX, 1'200'000, 1'000'000'000'000},
        {false, false, -2, 20, -40},
    };
    for (const Case& c : cases) {
        // Both dishes are written on each pass because the record carries over from the case
        // before.
        record().cookingList[18] = c.dish18;
        record().cookingList[19] = c.dish19;
        // The discounted price of one level is cut to an integer before it is multiplied by the
        // level. With both dishes a scale of 20 becomes 15.99 and then 15, so ten levels cost 150;
        // cutting at the end would give 159. The total is held at 1,000,000,000,000, while a
        // negative level passes through as a negative price.
        EXPECT_EQ(gm_->GetStat1Price(c.level, c.scale), c.price) << c.level << " x " << c.scale;
    }
}

TEST_F(PriceTest, SecondTrainingPriceGrowsWithTheSquare) {
    EXPECT_EQ(gm_->GetStat2Price(0), 0);
    // 10 x 100² = 100,000. At level 100,000 the square alone is 10,000,000,000, beyond 32 bits.
    EXPECT_EQ(gm_->GetStat2Price(100), 100'000);
    EXPECT_EQ(gm_->GetStat2Price(100'000), 100'000'000'000)
        << "the square does not wrap in 32 bits";
    EXPECT_EQ(gm_->GetStat2Price(INT32_MAX), 1'000'000'000'000);
    // The player's discount is shared by both training prices: 100,000 becomes 50,000 and 200
    // becomes 100.
    player().discount = 0.5f;
    EXPECT_EQ(gm_->GetStat2Price(100), 50'000);
    EXPECT_EQ(gm_->GetStat1Price(10, 20), 100);
}

TEST_F(PriceTest, SimplePrices) {
    EXPECT_EQ(gm_->GetSkillPrice(-1), 0);
    EXPECT_EQ(gm_->GetSkillPrice(0), 2000);
    EXPECT_EQ(gm_->GetSkillPrice(100), 35'002'000);
    EXPECT_EQ(gm_->GetEquipReinforcePrice(0, false), 5000);
    EXPECT_EQ(gm_->GetEquipReinforcePrice(3, false), 50'000);
    // The last argument makes the same reinforcement cost a hundred times as much.
    EXPECT_EQ(gm_->GetEquipReinforcePrice(3, true), 5'000'000);
    EXPECT_EQ(gm_->GetJobStatUpPrice(0), 10'000'000);
    EXPECT_EQ(gm_->GetJobStatUpPrice(20'000), 900'010'000'000);
    // Grades 1 to 6 have a price per level, multiplied here by 3; grades outside that range sell
    // for 0.
    const std::map<int32_t, int64_t> perLevel = {{0, 0},   {1, 20},   {2, 40},    {3, 100},
                                                 {4, 500}, {5, 1500}, {6, 10000}, {7, 0}};
    for (const auto& [grade, price] : perLevel)
        EXPECT_EQ(gm_->GetWeaponSellPrice(grade, 3), 3 * price) << grade;
}

// The price takes no argument and reads the saved count. A count of 3 gives 5000 x 3² = 45,000.
// For 20,000 the expected price is 5000 x 10,000², which is what a count held at 10,000 gives. A
// negative count costs the same as 0.
TEST_F(PriceTest, ResetPriceReadsTheStoredCountClamped) {
    const std::map<int32_t, int64_t> cases = {
        {-5, 0}, {0, 0}, {3, 45'000}, {20'000, 500'000'000'000}};
    for (const auto& [stored, price] : cases) {
        gm_->SaveSkillResetNum(stored);
        EXPECT_EQ(gm_->GetResetSkillPrice(), price) << stored;
    }
    gm_->SaveSkillResetNum(3);
    gm_->IncreaseResetSkillNum();
    EXPECT_EQ(gm_->LoadSkillResetNum(), 4);
    gm_->SaveSkillResetNum(INT32_MAX);
    // One more than INT32_MAX would overflow, so the count stays where it is.
    gm_->IncreaseResetSkillNum();
    EXPECT_EQ(gm_->LoadSkillResetNum(), INT32_MAX);
}

TEST_F(PriceTest, ReinforceChanceTable) {
    // The chance falls by 0.05 a step up to reinforcement 10, then in wider steps down to 0.1 from
    // 30 on. Negative values read as 0.
    const std::map<int32_t, float> base = {
        {-5, 1.0f},  {0, 1.0f},   {1, 0.95f},  {9, 0.55f},       {10, 0.5f}, {11, 0.5f},
        {12, 0.45f}, {19, 0.3f},  {20, 0.25f}, {22, 0.25f},      {23, 0.2f}, {25, 0.2f},
        {26, 0.15f}, {29, 0.15f}, {30, 0.1f},  {INT32_MAX, 0.1f}};
    for (const auto& [reinforce, chance] : base) {
        EXPECT_EQ(gm_->GetEquipReinforceRand(reinforce, false, false), chance) << reinforce;
    }
    EXPECT_EQ(gm_->GetEquipReinforceRand(0, true, false), 1.0f) << "raised above 1, then held";
    EXPECT_EQ(gm_->GetEquipReinforceRand(30, false, true), 0.05f) << "0.03 raised to the floor";
    // The first flag adds 0.15 and the second multiplies by 0.3, in that order: (0.75 + 0.15) x
    // 0.3 = 0.27. Scaling first would give 0.375. The expression repeats the float steps because
    // the comparison is exact.
    EXPECT_EQ(gm_->GetEquipReinforceRand(5, true, true), 0.3f * (0.75f + 0.15f));
    EXPECT_EQ(gm_->GetEquipReinforceRand(30, true, false), 0.1f + 0.15f);
}

class EquipmentTest : public GameFixture {};

TEST_F(EquipmentTest, WeaponMultiplier) {
    struct Case {
        Weapon w;
        float perEquipDamage;
        float expected;  // worked out step by step in single precision
    };
    // Reinforcement contributes its square x 0.01 + 1, so 5 gives 1.25 and the top value of 99
    // gives 99.01.
    const std::vector<Case> cases = {
        {Weapon(2, "", 1, 1, 0, {}, 0, false, false), 1.0f, 1.4139999151229858f},  // not 1.414f
        // Grade 6 gets the extra 1.2; reinforce 5 multiplies by 1.25.
        {Weapon(9, "", 300, 6, 5, {}, 0, false, false), 1.0f, 26.979000091552734f},
        // One fusion puts the reinforcement factor at its top: 99² x 0.01 + 1.
        {Weapon(33, "", 500, 3, 0, {}, 1, false, false), 1.25f, 4138.61767578125f},
        // A row the table does not have adds no damage of its own.
        {Weapon(999, "", 500, 1, 0, {}, 0, false, false), 1.0f, 1.4f},
    };
    for (const Case& c : cases) {
        // The bonus is player state read inside the formula, so it is set before each call.
        player().perEquipDamage = c.perEquipDamage;
        EXPECT_EQ(gm_->GetWeaponPerDamage(c.w), c.expected) << c.w.weaponIndex;
    }
}

TEST_F(EquipmentTest, NecklaceMultiplierHasNoGradeSixFactor) {
    EXPECT_EQ(gm_->GetNecklacePerDamage(Necklace(0, "", 300, 6, 5, {}, 0, false, false)),
              11.90000057220459f);
    // An index before the table, with grade 0 and no reinforcement, leaves the neutral multiplier
    // of 1 even though the third field is 300.
    EXPECT_EQ(gm_->GetNecklacePerDamage(Necklace(-1, "", 300, 0, 0, {}, 0, false, false)), 1.0f);
}

TEST_F(EquipmentTest, UnionMultipliers) {
    // The two weapons differ in the fusion count alone. Without a fusion the union bonus is 0;
    // with one it is the weapon's own multiplier x reinforcement x 0.2, here 5 x 0.2 = 1.
    // Necklaces use 0.1, so the same reinforcement gives half.
    const Weapon plain(2, "", 1, 1, 5, {}, 0, false, false);
    const Weapon fused(2, "", 1, 1, 5, {}, 1, false, false);
    EXPECT_EQ(gm_->GetWeaponPerUnionDamage(plain), 0.0f);
    EXPECT_EQ(gm_->GetWeaponPerUnionDamage(fused), gm_->GetWeaponPerDamage(fused) * (5 * 0.2f));
    const Necklace necklace(1, "", 1, 1, 5, {}, 2, false, false);
    EXPECT_EQ(gm_->GetNecklacePerUnionDamage(necklace),
              gm_->GetNecklacePerDamage(necklace) * (5 * 0.1f));
    EXPECT_EQ(gm_->GetNecklacePerUnionDamage(Necklace(1, "", 1, 1, 5, {}, 0, false, false)), 0.0f);
    EXPECT_EQ(gm_->GetUnionScale(5), 1.0f);
    EXPECT_EQ(gm_->GetUnionScale(0), 0.0f);
}

TEST_F(EquipmentTest, StepsAndScales) {
    // Steps 2 and 3 have their own speed and range; any other step tried here falls back to the
    // values of step 1.
    const std::map<int32_t, std::pair<float, float>> steps = {{3, {3.0f, 2.0f}},
                                                              {2, {1.2f, 1.0f}},
                                                              {1, {0.2f, 0.5f}},
                                                              {0, {0.2f, 0.5f}},
                                                              {4, {0.2f, 0.5f}}};
    for (const auto& [step, values] : steps) {
        EXPECT_EQ(gm_->GetWeaponAttackSpeed(step), values.first) << step;
        EXPECT_EQ(gm_->GetWeaponAttackRange(step), values.second) << step;
    }
    // Indexes outside 0 to 2 scale by 0, so an unknown stat adds nothing.
    const std::map<int32_t, float> scales = {
        {0, 1.0f}, {1, 0.05f}, {2, 0.02f}, {3, 0.0f}, {-1, 0.0f}};
    for (const auto& [index, scale] : scales) EXPECT_EQ(gm_->GetStatScale(index), scale) << index;
}

class RandomHelperTest : public GameFixture {};

TEST_F(RandomHelperTest, ChanceEnds) {
    for (int32_t i = 0; i < 1000; ++i) {
        EXPECT_TRUE(gm_->GetChance(1.0f));
        EXPECT_FALSE(gm_->GetChance(-0.01f));
    }
}

// Weights are matched from the last result backwards: in {100, 0, 0} the full weight belongs to
// result 2, and in {25, 75} result 1 comes up a quarter of the time. An empty list has no result
// and gives -1.
TEST_F(RandomHelperTest, ChanceArrGivesTheFirstWeightToTheHighestResult) {
    EXPECT_EQ(gm_->GetChanceArr({}), -1);
    for (int32_t i = 0; i < 200; ++i) {
        EXPECT_EQ(gm_->GetChanceArr({100}), 0);
        EXPECT_EQ(gm_->GetChanceArr({100, 0, 0}), 2);
        EXPECT_EQ(gm_->GetChanceArr({-1, -1}), 1) << "no weight reached: the last result";
    }
    int32_t high = 0;
    for (int32_t i = 0; i < 10000; ++i) high += gm_->GetChanceArr({25, 75}) == 1;
    // Over 10,000 draws the standard deviation is about 0.0043, so 0.02 leaves room for chance but
    // not for swapped weights, which would give 0.75.
    EXPECT_NEAR(high / 10000.0, 0.25, 0.02);
}

TEST_F(RandomHelperTest, BoxLevelsOfEachRoom) {
    // The sets must match exactly, so a level that never comes up fails as much as one that should
    // not. Rooms outside 1 to 8 give level 1.
    const std::map<int32_t, std::set<int32_t>> allowed = {
        {1, {1, 2}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2, 3}}, {5, {2, 3, 4}},
        {6, {3, 4}}, {7, {3, 4}}, {8, {3, 4}},    {0, {1}},       {9, {1}}};
    for (const auto& [room, levels] : allowed) {
        std::set<int32_t> seen;
        for (int32_t i = 0; i < 3000; ++i) seen.insert(gm_->GetRandomLevel1to4(room));
        EXPECT_EQ(seen, levels) << room;
    }
}

class DisplayTest : public GameFixture {};

TEST_F(DisplayTest, PlainNumbersAreGrouped) {
    gm_->isSimpleString = false;
    // The smallest int64 has no positive counterpart, so grouping cannot rely on negating the
    // value.
    const std::map<int64_t, std::string> cases = {
        {0, "0"},
        {999, "999"},
        {1500, "1,500"},
        {-1'234'567, "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(gm_->ToSimpleString(value), text);
}

TEST_F(DisplayTest, AbbreviationsShowNoDecimals) {
    gm_->isSimpleString = true;
    // Values are cut, not rounded: 999,999 stays 999K. T is the largest unit, so its count can
    // grow long and is grouped. Negative numbers get neither a unit nor separators in this mode.
    const std::map<int64_t, std::string> cases = {{999, "999"},
                                                  {1000, "1K"},
                                                  {1500, "1K"},
                                                  {999'999, "999K"},
                                                  {1'000'000, "1M"},
                                                  {2'500'000'000, "2B"},
                                                  {999'999'999'999, "999B"},
                                                  {1'000'000'000'000, "1T"},
                                                  {9'000'000'000'000'000'000, "9,000,000T"},
                                                  {-5000, "-5000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(gm_->ToSimpleString(value), text) << value;
}

TEST_F(DisplayTest, GradeNamesAndColours) {
    // Grades 0 and 7 lie just outside the named range and give an empty name.
    const std::vector<std::string> names = {"", "평범", "귀한", "특별", "유적", "전설", "신화", ""};
    for (int32_t g = 0; g <= 7; ++g)
        EXPECT_EQ(gm_->GetGradeName(g), names[static_cast<size_t>(g)]) << g;
    // The second argument is passed through as alpha; the grade picks the other three channels,
    // and an unknown grade such as 9 is white.
    EXPECT_EQ(gm_->GetGradeColor(1, 0.5f), (std::array<float, 4>{1, 1, 1, 0.5f}));
    EXPECT_EQ(gm_->GetGradeColor(2, 1), (std::array<float, 4>{0.3f, 0.7f, 1.0f, 1}));
    EXPECT_EQ(gm_->GetGradeColor(6, 0.3f), (std::array<float, 4>{0.6f, 1.0f, 0.33f, 0.3f}));
    EXPECT_EQ(gm_->GetGradeColor(9, 1), (std::array<float, 4>{1, 1, 1, 1}));
}

class InventorySizeTest : public GameFixture {};

// A row is 6 slots on a base of 66: one dish gives 72, and a second dish plus the treasure in slot
// 78 give 84. The size is worked out afresh on each call, so it returns to 66 once the bonuses are
// gone.
TEST_F(InventorySizeTest, EachBonusIsOneRow) {
    gm_->UpdateMaxInven();
    EXPECT_EQ(gm_->maxInven, 66);
    record().cookingList[36] = true;
    gm_->UpdateMaxInven();
    EXPECT_EQ(gm_->maxInven, 72);
    record().cookingList[39] = true;
    record().treasureList[78] = 1;
    gm_->UpdateMaxInven();
    EXPECT_EQ(gm_->maxInven, 84);
    // Ten entries leave slots 36 and 39 outside the list, so the lookup has to check the size
    // before reading.
    record().cookingList.resize(10);  // a damaged record reads as no dish
    record().treasureList.clear();
    gm_->UpdateMaxInven();
    EXPECT_EQ(gm_->maxInven, 66);
}

TEST_F(InventorySizeTest, StartingTheGameSizesTheInventoryAndChecksFusions) {
    EXPECT_EQ(gm_->maxInven, 42) << "the size before the first recount";
    record().cookingList[39] = true;
    record().weaponList = {"070000100100100200"};
    // StartGame recounts the inventory, 66 + 6 for the dish, and rewrites the stored weapon: the
    // leading 07 becomes 01 and the other characters stay as they were.
    gm_->StartGame();
    EXPECT_EQ(gm_->maxInven, 72);
    EXPECT_EQ(record().weaponList[0], "010000100100100200");
}

}  // namespace
}  // namespace game
