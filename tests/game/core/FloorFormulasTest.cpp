/*
 * Pins the formulas that turn a floor, box level, boss grade or rank into health, damage limits,
 * gold, drop chances and rewards, then follows kill counts from the running counters into the
 * record and the store. Much of the input is shared state rather than arguments: the tests set the
 * stage, area, underground flag, player fields and dishes before calling the manager. Float
 * results are compared exactly, so a change in the order of operations can fail a test even when
 * the maths is equivalent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/ui/Stage.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

// Adds a switch for the underground flag, which lives on the shared Stage instance and not on the
// manager. The flag stays as set for the rest of a test, so above-ground checks come before the
// switch.
class FloorFormulasTest : public GameFixture {
  protected:
    void Underground(bool on) { Stage::instance->isUnderground = on; }
};

TEST_F(FloorFormulasTest, BoxLevelIsAbsolute) {
    EXPECT_EQ(gm_->GetBoxLevel(1, 1), 1);
    EXPECT_EQ(gm_->GetBoxLevel(12, 4), 48);
    // Four levels a floor: (3 - 1) x 4 + 2 = 10.
    EXPECT_EQ(gm_->GetBoxLevel(3, 2), 10);
}

TEST_F(FloorFormulasTest, BoxHealth) {
    using Key = std::pair<int32_t, int32_t>;
    const std::map<Key, int64_t> cases = {
        {{1, 1}, 11},
        {{2, 5}, 182'500},
        // In float the product 28⁵ x 16877 loses its last digits: exactly it is 290,459,800,736.
        {{7, 28}, 290'459'811'840},
        {{8, 1}, 1'000'000'000'000},
        {{12, 48}, 1'000'000'000'000},
        {{0, 1}, 1},        // no health at all is raised to 1
        {{-1, 1}, 19'989},  // p = -1 - 10, r = -11 + (-1)(-2) x 10000
    };
    for (const auto& [key, health] : cases) {
        EXPECT_EQ(gm_->GetBoxHealth(key.first, key.second), health)
            << key.first << "," << key.second;
    }
}

// The dishes in slots 20 and 21 lower the health factor to 0.9 and then to about 0.79999995.
// 182,500 times that is just under 146,000, and dropping the fraction leaves 145,999.
TEST_F(FloorFormulasTest, BoxHealthDishesInFloat) {
    record().cookingList[20] = true;
    EXPECT_EQ(gm_->GetBoxHealth(2, 5), 164'250);
    record().cookingList[21] = true;
    EXPECT_EQ(gm_->GetBoxHealth(2, 5), 145'999) << "0.9 - 0.1 is just below 0.8 in float";
    EXPECT_EQ(gm_->GetBoxHealth(8, 1), 1'000'000'000'000) << "stacked floors ignore the dishes";
}

TEST_F(FloorFormulasTest, HealthStacks) {
    using Key = std::pair<int32_t, int32_t>;
    const std::map<Key, int64_t> cases = {
        {{7, 40}, 0}, {{8, 29}, 1}, {{8, 32}, 10}, {{8, 37}, 135}, {{12, 48}, 73'500}, {{9, 1}, 2},
    };
    for (const auto& [key, stack] : cases) {
        EXPECT_EQ(gm_->GetHealthStack(key.first, key.second), stack)
            << key.first << "," << key.second;
    }
    Underground(true);
    // This equals the above-ground stack squared times ten: 73,500 x 73,500 x 10. The scale check
    // below has the same shape, 3 x 3 x 10 = 90, and floor 7 stays at 0 because it has no stack to
    // scale.
    EXPECT_EQ(gm_->GetHealthStack(12, 48), 54'022'500'000);
    EXPECT_EQ(gm_->GetHealthStack(7, 48), 0);
    EXPECT_EQ(gm_->GetHealthStack(INT32_MAX, INT32_MAX), std::numeric_limits<int64_t>::max())
        << "saturates";
    EXPECT_EQ(gm_->GetUndergroundScale(3), 90);
}

TEST_F(FloorFormulasTest, StageLimits) {
    EXPECT_EQ(gm_->GetStageLimitDamage(2), 1520);
    // Floats of this size are 16 apart, so 180,208,333.3 lands on the nearest multiple of 16,
    // which is 180,208,336.
    EXPECT_EQ(gm_->GetStageLimitDamage(8), 180'208'336)
        << "float sum of 130,208,333.3 and 50,000,000";
    EXPECT_EQ(gm_->GetStageLimitStackDamage(12), 0);
    EXPECT_EQ(gm_->GetStageLimitStackDamage(0), 0) << "0 / 0 reads as 0";
    Underground(true);
    EXPECT_EQ(gm_->GetStageLimitStackDamage(12), 1821);
}

TEST_F(FloorFormulasTest, MaxStageFromDamage) {
    player().isStackDamage = false;
    player().damage = 1;
    EXPECT_EQ(gm_->GetMaxStageFromLimitDamage(), 1);
    // The limit of floor 2 is 1520. Damage of 1520 does not clear it and 1521 does.
    player().damage = gm_->GetStageLimitDamage(2);
    EXPECT_EQ(gm_->GetMaxStageFromLimitDamage(), 1) << "a requirement equal to the damage stops";
    player().damage += 1;
    // Checked as at least 2, since the test does not fix the requirement of floor 3.
    EXPECT_GE(gm_->GetMaxStageFromLimitDamage(), 2);
    player().damage = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(gm_->GetMaxStageFromLimitDamage(), 12);
    // In stacks every requirement above ground is 0, so any stacked damage clears them all.
    player().isStackDamage = true;
    player().damage = 1;
    EXPECT_EQ(gm_->GetMaxStageFromLimitDamage(), 12);
    // The answer is bounded by maxStage, so with no floors it falls to 0 instead of the usual
    // minimum of 1.
    gm_->maxStage = 0;
    EXPECT_EQ(gm_->GetMaxStageFromLimitDamage(), 0);
}

TEST_F(FloorFormulasTest, DropGold) {
    // The middle values fit 40 x level³ + 50 x level: 40,000 + 500 at level 10. The ends are held,
    // so levels below 1 pay the same 120 as level 1 and levels above 50 pay the same 5,000,000 as
    // level 50.
    const std::map<int32_t, int64_t> cases = {{1, 120},        {10, 40'500}, {48, 4'426'080},
                                              {50, 5'000'000}, {-3, 120},    {INT32_MAX, 5'000'000},
                                              {INT32_MIN, 120}};
    for (const auto& [level, gold] : cases) EXPECT_EQ(gm_->GetDropGold(level), gold) << level;
    player().addGold = 1.5f;
    EXPECT_EQ(gm_->GetDropGold(50), 7'500'000);
    EXPECT_EQ(gm_->GetDungeonBDropGold(1), 45'000);
    EXPECT_EQ(gm_->GetDungeonBDropGold(3), 135'000);
}

TEST_F(FloorFormulasTest, DropChancesByFloor) {
    const std::map<int32_t, float> exp = {{0, 0.03f}, {5, 0.03f},   {6, 0.01f},  {8, 0.015f},
                                          {9, 0.02f}, {11, 0.025f}, {12, 0.03f}, {13, 0.03f}};
    for (const auto& [stage, rand] : exp) EXPECT_EQ(gm_->GetExpRand(stage), rand) << stage;
    const std::map<int32_t, float> weapon = {
        {0, 0.05f}, {2, 0.05f}, {3, 0.035f}, {9, 0.035f}, {10, 0.04f}};
    for (const auto& [stage, rand] : weapon) {
        // GetWeaponDropRand takes no floor and reads curStage, unlike GetExpRand above.
        gm_->curStage = stage;
        EXPECT_EQ(gm_->GetWeaponDropRand(), rand) << stage;
    }
}

TEST_F(FloorFormulasTest, BoxNames) {
    EXPECT_EQ(gm_->GetStageBoxKorName(1), "종이박스");
    EXPECT_EQ(gm_->GetStageBoxKorName(12), "맨틀박스");
    // The names cover floors 1 to 12; the neighbours on both sides give an empty string.
    EXPECT_EQ(gm_->GetStageBoxKorName(0), "");
    EXPECT_EQ(gm_->GetStageBoxKorName(13), "");
}

TEST_F(FloorFormulasTest, BossTables) {
    // Health stops growing at 1,000,000,000,000 from grade 4, and further strength is carried by
    // the stack. Grades 0 and 6, outside the table, read as grade 5.
    const std::map<int32_t, std::pair<int64_t, int64_t>> cases = {
        {1, {300'000'000, 0}},           {2, {8'000'000'000, 0}},
        {3, {360'000'000'000, 0}},       {4, {1'000'000'000'000, 18}},
        {5, {1'000'000'000'000, 26000}}, {0, {1'000'000'000'000, 26000}},
        {6, {1'000'000'000'000, 26000}},
    };
    for (const auto& [grade, boss] : cases) {
        EXPECT_EQ(gm_->GetDungeonBBossMaxHealth(grade), boss.first) << grade;
        EXPECT_EQ(gm_->GetDungeonBBossMaxHealthStack(grade), boss.second) << grade;
    }
}

TEST_F(FloorFormulasTest, SandbagRewardsByRank) {
    struct Case {
        int32_t rank, coins, jewels;
    };
    // Ranks sit on both sides of the reward steps, such as 10 and 11 or 30 and 31, so a bound
    // moved by one shows up. Rank 0 and below earn nothing.
    const std::vector<Case> cases = {
        {-1, 0, 0},  {0, 0, 0},   {1, 40, 15}, {2, 35, 12}, {3, 30, 12},  {4, 30, 9},
        {5, 30, 9},  {6, 30, 7},  {10, 30, 7}, {11, 25, 5}, {15, 25, 5},  {16, 25, 3},
        {30, 25, 3}, {31, 20, 3}, {50, 20, 3}, {51, 15, 3}, {100, 15, 3}, {101, 10, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(gm_->GetSandbagReward1(c.rank), c.coins) << c.rank;
        EXPECT_EQ(gm_->GetSandbagReward3(c.rank), c.jewels) << c.rank;
    }
    const std::map<int32_t, int32_t> fixedChests = {{0, 0}, {1, 3},  {2, 2},
                                                    {3, 1}, {10, 1}, {101, 0}};
    for (const auto& [rank, chests] : fixedChests)
        EXPECT_EQ(gm_->GetSandbagReward2(rank), chests) << rank;
    // Between ranks 11 and 100 the chest is drawn at random, so the average of many draws is
    // compared. With 5000 draws of one chest or none, the tolerance of 0.03 is over four standard
    // deviations even at 0.6.
    const std::map<int32_t, double> chestChance = {{11, 0.6}, {30, 0.6}, {31, 0.3},
                                                   {50, 0.3}, {51, 0.1}, {100, 0.1}};
    for (const auto& [rank, chance] : chestChance) {
        int32_t won = 0;
        for (int32_t i = 0; i < 5000; ++i) won += gm_->GetSandbagReward2(rank);
        EXPECT_NEAR(won / 5000.0, chance, 0.03) << rank;
    }
}

TEST_F(FloorFormulasTest, KillsCountOnlyOnAStageAndForItsOwnBoxes) {
    gm_->curStage = 2;
    gm_->curArea = EnumArea::LOBBY;
    gm_->AddBoxKillCount(5);
    EXPECT_EQ(gm_->boxKill, (std::array<int32_t, 4>{0, 0, 0, 0}));
    gm_->curArea = EnumArea::STAGE;
    // Floor 2 owns levels 5 to 8, which map to counters 0 to 3. Levels 4 and 9 belong to its
    // neighbours, and INT32_MIN would overflow if the first level were simply subtracted from it.
    for (int32_t level : {5, 5, 8, 4, 9, INT32_MIN}) gm_->AddBoxKillCount(level);
    EXPECT_EQ(gm_->boxKill, (std::array<int32_t, 4>{2, 0, 0, 1}));
}

TEST_F(FloorFormulasTest, ApplyingKillsFillsTheFloorsBookAndSaves) {
    gm_->curStage = 2;
    gm_->curArea = EnumArea::STAGE;
    // Floor 2 starts at book slot (2 - 1) x 4 = 4. Adding 5 to 99,998 would give 100,003, so the
    // entry is held at 99,999.
    record().boxKillCount[4] = 99'998;
    record().boxKillCount[7] = 10;
    gm_->boxKill = {5, 0, 0, 3};
    gm_->ApplyBoxKillCount();
    EXPECT_EQ(record().boxKillCount[4], 99'999);
    EXPECT_EQ(record().boxKillCount[7], 13);
    EXPECT_EQ(gm_->boxKill, (std::array<int32_t, 4>{0, 0, 0, 0}));
    // The default of -1 tells a missing key apart from a stored count.
    EXPECT_EQ(scene_.prefs().GetInt("boxKillCount7", -1), 13);
}

// A call that does not apply keeps the pending counters: once for floor 0, once for a valid floor
// while in the lobby.
TEST_F(FloorFormulasTest, ApplyingKillsOutsideAFloorDoesNothing) {
    gm_->boxKill = {1, 1, 1, 1};
    gm_->curStage = 0;
    gm_->curArea = EnumArea::STAGE;
    gm_->ApplyBoxKillCount();
    gm_->curStage = 3;
    gm_->curArea = EnumArea::LOBBY;
    gm_->ApplyBoxKillCount();
    EXPECT_EQ(gm_->boxKill, (std::array<int32_t, 4>{1, 1, 1, 1}));
    // Slot 8 is the first of floor 3, so a save made from the lobby would show here.
    EXPECT_EQ(scene_.prefs().GetInt("boxKillCount8", -1), -1);
    // A floor beyond the book clears its counters without writing outside the book.
    gm_->curStage = 40;
    gm_->curArea = EnumArea::STAGE;
    gm_->ApplyBoxKillCount();
    EXPECT_EQ(gm_->boxKill, (std::array<int32_t, 4>{0, 0, 0, 0}));
    // Floor 40 would start at slot 156, far past the 48 entries of 12 floors with four levels.
    EXPECT_EQ(record().boxKillCount.size(), 48u);
}

}  // namespace
}  // namespace game
