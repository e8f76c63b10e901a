/*
 * Guards the fixed game data, where other code refers to a row by its position, so a moved or
 * mistyped row changes the meaning of an index. Each test builds the tables it needs with the Make
 * functions and shares nothing with the others. ExpectRows compares chosen rows in full, while
 * Column and RowsWhere reduce a table to one vector that can be compared or scanned. The later
 * tests check rules that hold across whole tables, such as numbering, ranges and stat names.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/DataTables.h"
#include "tests/game/data/TableRowPrinters.h"

namespace game {
namespace {

// Prices reach 5 x 10^12, past 32 bits.
static_assert(std::is_same_v<decltype(CookingDT::price), int64_t>);
// Costume prices in the rows below reach 1,500,000,000, which would still fit 32 bits, but the
// column must be as wide as the dish prices.
static_assert(std::is_same_v<decltype(DressDT::price), int64_t>);

// Pairs a row position with the complete row expected there. It is a plain aggregate, so the tests
// can write it as nested braces, with values in the order of the row's fields.
template <class Row>
struct Spot {
    size_t row;
    Row expected;
};

template <class Row>
void ExpectRows(const std::vector<Row>& table, const std::vector<Spot<Row>>& spots) {
    for (const Spot<Row>& spot : spots) {
        SCOPED_TRACE("row " + std::to_string(spot.row));
        // The bounds check has to be fatal, because the next line would otherwise index past the
        // end of a short table. It leaves just this helper; the calling test goes on.
        ASSERT_LT(spot.row, table.size());
        EXPECT_EQ(table[spot.row], spot.expected);
    }
}

// Copies one field out of each row, in row order, with the field chosen by a pointer to member.
// Because the values are copied, the table may be a temporary: Column(MakeJewelTable(),
// &JewelDT::imgPath) yields 14 strings that stand on their own.
template <class Row, class Field>
std::vector<Field> Column(const std::vector<Row>& table, Field Row::*field) {
    std::vector<Field> column;
    for (const Row& row : table) column.push_back(row.*field);
    return column;
}

// Returns the positions of the matching rows in ascending order. Comparing that list with an
// expected one works both ways: a row missing from the set and an extra row in it both fail.
template <class Row, class Pred>
std::vector<size_t> RowsWhere(const std::vector<Row>& table, Pred pred) {
    std::vector<size_t> rows;
    for (size_t i = 0; i < table.size(); ++i)
        if (pred(table[i])) rows.push_back(i);
    return rows;
}

TEST(DataTables, EveryTableHasItsRowCount) {
    struct Case {
        const char* table;
        size_t rows;
        size_t expected;
    };
    // The 14 skills and 40 dishes are also the lengths to which the player record is fitted on
    // download, so a change in either count affects the record tests as well.
    const Case cases[] = {
        {"weaponDT", MakeWeaponTable().size(), 34},
        {"necklaceDT", MakeNecklaceTable().size(), 8},
        {"etcDT", MakeEtcTable().size(), 22},
        {"skillDT", MakeSkillTable().size(), 14},
        {"treasureDT", MakeTreasureTable().size(), 79},
        {"cookingDT", MakeCookingTable().size(), 40},
        {"dressDT", MakeDressTable().size(), 47},
        {"checkInBuffDT", MakeCheckInBuffTable().size(), 4},
        {"jobDT", MakeJobTable().size(), 3},
        {"jewelDT", MakeJewelTable().size(), 14},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rows, c.expected) << c.table;
}

TEST(DataTables, WeaponRows) {
    // The samples include both ends of the table, rows 0 and 33. The last number is typeIndex,
    // which may reach 4 as in rows 24 and 33, whereas the two step values before it stop at 3.
    ExpectRows<WeaponDT>(MakeWeaponTable(),
                         {
                             {0, {"Sprite/Equip/Weapon0", "초록가시", 1.1f, 3, 1, 1}},
                             {2, {"Sprite/Equip/Weapon2", "그라디우스", 1.0f, 3, 1, 1}},
                             {13, {"Sprite/Equip/Weapon13", "용맹의 뿔", 1.3f, 2, 2, 2}},
                             {14, {"Sprite/Equip/Weapon14", "마검", 1.43f, 2, 2, 2}},
                             {19, {"Sprite/Equip/Weapon19", "결투사의 징표", 1.5f, 1, 3, 3}},
                             {24, {"Sprite/Equip/Weapon24", "왕실문지기", 2.64f, 1, 1, 4}},
                             {31, {"Sprite/Equip/Weapon31", "황제검", 1.56f, 2, 2, 2}},
                             {33, {"Sprite/Equip/Weapon33", "사신의 날개", 2.88f, 1, 1, 4}},
                         });
}

TEST(DataTables, NecklaceRows) {
    // Rows 0 and 7 are the two ends of the table, so a row inserted or lost between them shifts
    // the last sample.
    ExpectRows<NecklaceDT>(MakeNecklaceTable(),
                           {
                               {0, {"Sprite/Equip/Necklace0", "눈꽃 목걸이", 0.6f}},
                               {1, {"Sprite/Equip/Necklace1", "루비 목걸이", 0.5f}},
                               {6, {"Sprite/Equip/Necklace6", "왕족 목걸이", 0.7f}},
                               {7, {"Sprite/Equip/Necklace7", "대자연 목걸이", 0.5f}},
                           });
}

TEST(DataTables, MaterialRows) {
    // The English name appears twice in a row, alone and as the end of the sprite path. A later
    // test checks that pairing for the whole table; here the texts and the final number are pinned
    // as well.
    ExpectRows<EtcDT>(
        MakeEtcTable(),
        {
            {0, {"Sprite/Etc/Etc0", "Etc0", "횃불", "어두운 곳으로 들어가기 위해 필요한 횃불", 1}},
            {6,
             {"Sprite/Etc/Etc6", "Etc6", "오토티켓", "자동화 레일을 20분동안 가동시키는 티켓", 1}},
            {11,
             {"Sprite/Etc/Etc11", "Etc11", "쇠망치",
              "무기의 완성도를 40%확률로 1% 증가시키는 망치 (최대 130%)", 1}},
            {15,
             {"Sprite/Etc/Etc15", "Etc15", "요괴사탕",
              "착용한 무기의 마지막 스텟을 랜덤으로 재분배합니다", 4}},
            {17,
             {"Sprite/Etc/Etc17", "Etc17", "금망치",
              "무기의 완성도를 10%확률로 1% 증가시키는 망치 (최대 150%)", 4}},
            {21, {"Sprite/Etc/Etc21", "Etc21", "보석함", "보석이 들어있는 상자", 4}},
        });
}

TEST(DataTables, SkillRows) {
    // Neighbouring string literals join without any separator, so a space at a break in the text
    // has to stand inside the quotes. The marks in a description go with the nonzero numbers
    // behind it: row 6 mentions (s), (r) and (d1) and carries 8.0, 6.5 and the pair 1.5 and 0.15.
    // Row 10 also mentions (d2), and its final pair is 5.0 and 0.5.
    ExpectRows<SkillDT>(
        MakeSkillTable(),
        {
            {0,
             {"Sprite/Skill/Skill0", 2, "마찰전기",
              "마찰을 발생시켜 생긴 (n)개의 전기에너지가 (r)범위 내의 대상에게 지속적인 "
              "(d1)피해를 입힌다",
              0.0f, 0.0f, 0.0f, 2.0f, 1, 0.0f, 3.0f, 0.3f, 0.0f, 0.0f}},
            {6,
             {"Sprite/Skill/Skill6", 4, "냉각파동",
              "(s)초마다 차갑고 큰 파동을 발생시켜 (r)범위에 (d1)피해를 입힌다", 0.0f, 0.0f, 8.0f,
              6.5f, 0, 0.0f, 1.5f, 0.15f, 0.0f, 0.0f}},
            // The description ends with a space.
            {9,
             {"Sprite/Skill/Skill9", 0, "신속장화",
              "이동속도가 (v)% 증가하고 (s)초마다 모든 상태이상을 제거한다 ", 30.0f, 0.2f, 7.0f,
              0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
            {10,
             {"Sprite/Skill/Skill10", 5, "여진",
              "주변에 지속적인 (d1)피해를 입히고 (c)확률로 (d2)피해의 강진이 발동된다", 0.0f, 0.0f,
              0.0f, 0.0f, 0, 0.15f, 2.0f, 0.2f, 5.0f, 0.5f}},
            {12,
             {"Sprite/Skill/Skill12", 0, "가호", "피해를 입으면 (v)초 동안 무적상태가 된다", 3.0f,
              0.05f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
            {13,
             {"Sprite/Skill/Skill13", 5, "덩쿨",
              "(s)초마다 (r)범위 내의 가까운 대상을 덩쿨로 묶어 (d1)피해를 입히고 (c)확률로 "
              "회복아이템을 생성한다",
              0.0f, 0.0f, 5.0f, 3.0f, 0, 0.05f, 5.0f, 0.5f, 0.0f, 0.0f}},
        });
}

TEST(DataTables, TreasureRows) {
    // Stats where less is better hold negative values, such as discount in row 18 and cooltime in
    // row 63. The stat text drops that sign when it is shown, so -0.05 of discount reads as 5.
    ExpectRows<TreasureDT>(
        MakeTreasureTable(),
        {
            {0, {0, "Sprite/Treasure/Treasure0", "빛나는 백골", 3, "perSkillDamage", 0.01f, 100}},
            {9, {9, "Sprite/Treasure/Treasure9", "안전튜브", 1, "maxHealth", 1.0f, 1}},
            {18, {18, "Sprite/Treasure/Treasure18", "VIP카드", 7, "discount", -0.01f, 30}},
            {44, {44, "Sprite/Treasure/Treasure44", "녹지 않는 눈사람", 7, "strength", 1.0f, 1000}},
            {63, {63, "Sprite/Treasure/Treasure63", "금빛비단", 1000, "cooltime", -0.02f, 5}},
            {64, {64, "Sprite/Treasure/Treasure64", "해바라기씨", 1000, "strength", 10000.0f, 50}},
            {73, {73, "Sprite/Treasure/Treasure73", "매혹잎", 12, "critical", 0.001f, 50}},
            {77, {77, "Sprite/Treasure/Treasure77", "황금 옥상", 1000, "addGold", 0.1f, 20}},
            {78, {78, "Sprite/Treasure/Treasure78", "빨간 바구니", 1000, "maxInven", 0.0f, 1}},
        });
}

TEST(DataTables, CookingRows) {
    // Rows 34 and 36 share a name but differ in effect and price, so a dish has to be identified
    // by its row and not by its name. Row 36 carries the price of 5,000,000,000,000 that needs the
    // 64-bit column.
    ExpectRows<CookingDT>(
        MakeCookingTable(),
        {
            {0, {"Sprite/Cooking/Cooking0", "쿠키", "이동속도가 2.5 증가한다", false, 0, false}},
            {5, {"Sprite/Cooking/Cooking5", "인삼", "사망 패널티가 50% 감소한다", true, 50, false}},
            {13,
             {"Sprite/Cooking/Cooking13", "햄베이컨토스트",
              "하루 동안 아지트에서 이동속도가 2 증가한다", false, 500000, true}},
            {24,
             {"Sprite/Cooking/Cooking24", "수제장인쿠키", "급소 발동 시 10,000골드가 떨어진다",
              false, 220000000, false}},
            {34,
             {"Sprite/Cooking/Cooking34", "키위", "회피 시 30% 확률로 체력을 1 회복한다", false,
              1000000000000, false}},
            {36,
             {"Sprite/Cooking/Cooking36", "키위", "가방 공간이 한 줄 증가한다", false,
              5000000000000, false}},
            {39,
             {"Sprite/Cooking/Cooking39", "멜론", "가방 공간이 한 줄 증가한다", true, 250, false}},
        });
}

TEST(DataTables, DressRows) {
    // Row 0 stands for wearing nothing and has no English name. The number in the Korean label can
    // differ from the one in the sprite name: row 4 is Helmet2 with label 3, and row 5 is Helmet4
    // with label 4.
    ExpectRows<DressDT>(
        MakeDressTable(),
        {
            {0, {0, "Sprite/Dress/None", "", "없음", false, 0}},
            {1, {1, "Sprite/Dress/Cloth0", "Cloth0", "옷 1", false, 0}},
            {4, {0, "Sprite/Dress/Helmet2", "Helmet2", "모자 3", false, 320000}},
            {5, {0, "Sprite/Dress/Helmet4", "Helmet4", "모자 4", false, 860000}},
            {6, {0, "Sprite/Dress/Helmet5", "Helmet5", "모자 5", true, 30}},
            {22, {0, "Sprite/Dress/Helmet21", "Helmet21", "모자 21", false, 1500000000}},
            {23, {1, "Sprite/Dress/Cloth1", "Cloth1", "옷 2", false, 30000}},
            {44, {1, "Sprite/Dress/Cloth22", "Cloth22", "옷 23", true, 200}},
            {46, {1, "Sprite/Dress/Cloth24", "Cloth24", "옷 25", false, 1200000000}},
        });
}

TEST(DataTables, CheckInBuffRows) {
    // Row 0 holds no buff and has its own test further down.
    ExpectRows<CheckInBuff>(MakeCheckInBuffTable(), {
                                                        {1, {"perMaxDamage", 0.8f}},
                                                        {2, {"criticalDamage", 2.0f}},
                                                        {3, {"critical", 0.15f}},
                                                    });
}

TEST(DataTables, JobRows) {
    // The bonus appears twice in a row, as display text and as a number, and the two must agree:
    // +3% goes with 0.03 and -3% with -0.03. A change to one needs the same change to the other.
    ExpectRows<JobDT>(
        MakeJobTable(),
        {
            {0,
             {"Sprite/Job/Job1", "급소형", "급소에 특화되었습니다", "급소확률\n+3%",
              "급소피해\n+15%", "Sprite/Job/Job1Skill", "critical", "criticalDamage", 0.03f, 0.15f,
              "급소 공격 시 30%확률로 대상에게 더 큰 치명상(300%)을 입힙니다",
              "스킬공격도 대상의 급소를 노립니다",
              "급소 공격 시 가장 가까운 대상에게 불의 표식(500%)이 발동됩니다",
              "불의 표식 15회마다 큰 치명상을 입히는 불의 장막(1000%)이 발동됩니다"}},
            {2,
             {"Sprite/Job/Job3", "범위형", "공격범위에 특화되었습니다", "스킬범위\n+10%",
              "스킬쿨타임\n-3%", "Sprite/Job/Job3Skill", "skillRange", "cooltime", 0.1f, -0.03f,
              "스킬범위가 30% 증가합니다", "스킬 사용 시 30%확률로 스킬의 쿨타임을 초기화합니다",
              "쿨타임 스킬 발동 시 스킬카운터 만큼의 물보라(3000%)가 발동됩니다",
              "이동속도가 3, 당김이 4 증가합니다"}},
        });
    // The middle job is checked by a few fields instead of in full. Taking a copy of the row keeps
    // it valid even when the table itself is a temporary.
    const JobDT speed = MakeJobTable()[1];
    EXPECT_EQ(speed.statStr2, "이동속도\n+0.5");
    EXPECT_EQ(speed.statName1, "attackSpeed");
    EXPECT_EQ(speed.statValue1, 1.0f);
    EXPECT_EQ(speed.skillExplain4, "기본공격 시 피해량의 50%로 한 번 더 공격한다");
}

TEST(DataTables, JewelRows) {
    // The samples cover a negative value, cooltime in row 4, and the last row, 13.
    ExpectRows<JewelDT>(MakeJewelTable(),
                        {
                            {0, {"Sprite/Jewel/Jewel0", "moveSpeed", 0.2f}},
                            {3, {"Sprite/Jewel/Jewel3", "criticalDamage", 0.4f}},
                            {4, {"Sprite/Jewel/Jewel4", "cooltime", -0.01f}},
                            {6, {"Sprite/Jewel/Jewel6", "skillCount", 0.5f}},
                            {7, {"Sprite/Jewel/Jewel7", "skillChance", 0.02f}},
                            {13, {"Sprite/Jewel/Jewel13", "perEarthSkillDamage", 0.15f}},
                        });
}

TEST(DataTables, SpritePathsEndWithTheRowIndex) {
    struct Case {
        const char* table;
        std::string prefix;
        std::vector<std::string> paths;
    };
    // The material and costume tables are left out because their paths follow the English name,
    // which their own tests check. Job pictures are left out too, since they count from one.
    const Case cases[] = {
        {"weaponDT", "Sprite/Equip/Weapon", Column(MakeWeaponTable(), &WeaponDT::sprPath)},
        {"necklaceDT", "Sprite/Equip/Necklace", Column(MakeNecklaceTable(), &NecklaceDT::sprPath)},
        {"skillDT", "Sprite/Skill/Skill", Column(MakeSkillTable(), &SkillDT::sprPath)},
        {"treasureDT", "Sprite/Treasure/Treasure",
         Column(MakeTreasureTable(), &TreasureDT::sprPath)},
        {"cookingDT", "Sprite/Cooking/Cooking", Column(MakeCookingTable(), &CookingDT::sprPath)},
        {"jewelDT", "Sprite/Jewel/Jewel", Column(MakeJewelTable(), &JewelDT::imgPath)},
    };
    for (const Case& c : cases) {
        // The path has to match the position exactly, so weapon row 13 must read
        // Sprite/Equip/Weapon13. Two swapped rows fail here even if neither is among the sampled
        // ones.
        for (size_t i = 0; i < c.paths.size(); ++i)
            EXPECT_EQ(c.paths[i], c.prefix + std::to_string(i)) << c.table << " row " << i;
    }
}

TEST(DataTables, MaterialsAreNamedEtcAndTheirIndex) {
    const std::vector<EtcDT> table = MakeEtcTable();
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].engName, "Etc" + std::to_string(i));
        // Building the expected path from engName ties the two fields together: row 6 must have
        // Etc6 and Sprite/Etc/Etc6.
        EXPECT_EQ(table[i].sprPath, "Sprite/Etc/" + table[i].engName);
    }
}

TEST(DataTables, WeaponStepsAndKindsAreInRange) {
    // The trace names the weapon by its sprite path, since a bare range failure would not tell
    // which row it came from.
    for (const WeaponDT& w : MakeWeaponTable()) {
        SCOPED_TRACE(w.sprPath);
        EXPECT_GE(w.attackSpeedStep, 1);
        EXPECT_LE(w.attackSpeedStep, 3);
        EXPECT_GE(w.attackRangeStep, 1);
        EXPECT_LE(w.attackRangeStep, 3);
        EXPECT_GE(w.typeIndex, 1);
        EXPECT_LE(w.typeIndex, 4);
    }
}

TEST(DataTables, OnlyAftershockHasASecondDamage) {
    const std::vector<SkillDT> table = MakeSkillTable();
    // Comparing with exactly 0.0 is sound here because an unused damage is written as a literal
    // zero and not calculated.
    EXPECT_EQ(RowsWhere(table, [](const SkillDT& s) { return s.damageScale2 != 0.0f; }),
              std::vector<size_t>{10});
    for (const SkillDT& s : table) {
        // Category 0 is allowed and reads as a dash in the stat texts; 1 to 5 are the values with
        // a word of their own.
        EXPECT_GE(s.categoryIndex, 0) << s.name;
        EXPECT_LE(s.categoryIndex, 5) << s.name;
    }
}

TEST(DataTables, TreasureIndexEqualsItsPosition) {
    const std::vector<TreasureDT> table = MakeTreasureTable();
    // The index stored in the row must equal its position, so that looking a treasure up by either
    // one gives the same row.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].index, static_cast<int32_t>(i));
}

TEST(DataTables, TheBasketIsTheOnlyTreasureWorthNothing) {
    EXPECT_EQ(
        RowsWhere(MakeTreasureTable(), [](const TreasureDT& t) { return t.statValue == 0.0f; }),
        std::vector<size_t>{78});
}

TEST(DataTables, SandbagRewardsAreRows51To69And74To78) {
    // The stage value 1000 marks two separate blocks, 19 rows and then 5. Rows 70 to 73 between
    // them have other stages; row 73, for example, has 12. A treasure added to or moved across
    // either block needs these bounds changed.
    std::vector<size_t> expected;
    for (size_t i = 51; i <= 69; ++i) expected.push_back(i);
    for (size_t i = 74; i <= 78; ++i) expected.push_back(i);
    EXPECT_EQ(RowsWhere(MakeTreasureTable(), [](const TreasureDT& t) { return t.stage == 1000; }),
              expected);
}

TEST(DataTables, OnlyTheDishesSwitchedOffAfterUseAreUnlimited) {
    // Row 13, sampled above, is one of the three and has true as its last value. Marking another
    // dish unlimited must come with a change to this list.
    EXPECT_EQ(RowsWhere(MakeCookingTable(), [](const CookingDT& c) { return c.isUnlimited; }),
              (std::vector<size_t>{13, 17, 23}));
}

TEST(DataTables, CostumePathsAndNamesFollowTheirSlot) {
    const std::vector<DressDT> table = MakeDressTable();
    int32_t counts[2] = {0, 0};
    // Starts at 1 because row 0 breaks the path rule: its English name is empty while its path
    // ends in None.
    for (size_t i = 1; i < table.size(); ++i) {
        const DressDT& d = table[i];
        SCOPED_TRACE("row " + std::to_string(i));
        // Must be fatal, because categoryIndex is used below as an index into the two-element
        // counts array.
        ASSERT_TRUE(d.categoryIndex == 0 || d.categoryIndex == 1);
        EXPECT_EQ(d.sprPath, "Sprite/Dress/" + d.engName);
        const std::string label = d.categoryIndex == 0 ? "모자 " : "옷 ";
        // Each category numbers its own labels in row order, starting from 1. Row 1 is the first
        // piece of clothing and gets 1; the next one comes at row 23, after the hats, and gets 2.
        EXPECT_EQ(d.korName, label + std::to_string(++counts[d.categoryIndex]));
    }
    // 21 hats and 25 clothes, together with row 0, make up the 47 rows of the table.
    EXPECT_EQ(counts[0], 21);
    EXPECT_EQ(counts[1], 25);
}

TEST(DataTables, FirstCheckInBuffIsEmpty) {
    // The row for no buff has an empty stat name, which is why the check of stat names below skips
    // it.
    const CheckInBuff none = MakeCheckInBuffTable()[0];
    EXPECT_EQ(none.statName, "");
    EXPECT_EQ(none.statValue, 0.0f);
}

TEST(DataTables, JobPicturesAreNumberedFromOne) {
    const std::vector<JobDT> table = MakeJobTable();
    for (size_t r = 0; r < table.size(); ++r) {
        // Job pictures count from one while rows count from zero, so row 0 uses Job1 and
        // Job1Skill.
        const std::string job = "Sprite/Job/Job" + std::to_string(r + 1);
        EXPECT_EQ(table[r].jobImgPath, job);
        EXPECT_EQ(table[r].skillImgPath, job + "Skill");
    }
}

// A misspelt key would silently add nothing, so every stat named by a table must be one the
// character knows.
TEST(DataTables, StatNamesAreKnownStatKeys) {
    // The check runs in one direction: a key here need not be used by a table, but a name used by
    // a table must be here. A new stat therefore has to be added to this set before a row can name
    // it. Matching is exact, including upper and lower case.
    const std::set<std::string> keys = {"strength",
                                        "charm",
                                        "eyesight",
                                        "perStrength",
                                        "perCharm",
                                        "perEyesight",
                                        "maxHealth",
                                        "moveSpeed",
                                        "attackSpeed",
                                        "attackRange",
                                        "perDamage",
                                        "perUnionDamage",
                                        "critical",
                                        "criticalDamage",
                                        "cooltime",
                                        "magnet",
                                        "vision",
                                        "addGold",
                                        "skillCount",
                                        "skillChance",
                                        "skillRange",
                                        "perSkillDamage",
                                        "discount",
                                        "dodge",
                                        "perPhysicsSkillDamage",
                                        "perElectricSkillDamage",
                                        "perFlameSkillDamage",
                                        "perIceSkillDamage",
                                        "perEarthSkillDamage",
                                        "perPhysicsSkillDamage2",
                                        "perElectricSkillDamage2",
                                        "perFlameSkillDamage2",
                                        "perIceSkillDamage2",
                                        "perEarthSkillDamage2",
                                        "perEquipDamage",
                                        "perBasicDamage",
                                        "perBasicDamage2",
                                        "perMaxDamage",
                                        "maxInven"};
    // Gathers 102 names with repeats: 79 from treasures, 14 from jewels, two from each of the 3
    // jobs and 3 from the check-in buffs.
    std::vector<std::string> names = Column(MakeTreasureTable(), &TreasureDT::statName);
    for (const JewelDT& j : MakeJewelTable()) names.push_back(j.statName);
    for (const JobDT& j : MakeJobTable()) {
        names.push_back(j.statName1);
        names.push_back(j.statName2);
    }
    const std::vector<CheckInBuff> buffs = MakeCheckInBuffTable();
    // Starting at 1 leaves out the empty name of row 0, which is not in the set and would fail.
    for (size_t i = 1; i < buffs.size(); ++i) names.push_back(buffs[i].statName);
    for (const std::string& name : names) EXPECT_TRUE(keys.count(name)) << name;
}

}  // namespace
}  // namespace game
