/*
 * Pins down the digit strings in which the record keeps weapons, necklaces, materials and jewels,
 * and the gm_ methods that read, write and draw them. Equipment takes 18 digits with fields
 * counted from the right, a material is a three-digit count and a three-digit row, and jewels are
 * twenty counts joined by underscores. Tests put strings straight into record(), call gm_ and
 * compare what is left, so a change of format shows as a changed literal. Settings such as
 * maxInven and curStage must stand before the call that uses them. Material changes are also
 * checked through TopMenu's notice lines.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/RecordSizes.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

using Stats = std::vector<std::string>;

class ItemCodesTest : public GameFixture {};

TEST_F(ItemCodesTest, TheStartingWeaponDecodes) {
    const Weapon w = gm_->ConvertWeapon(PlayerDT::kStartWeapon);
    // The constructor takes wear before lock, the reverse of the code, where lock is the last
    // digit but one and wear the last.
    EXPECT_EQ(w, Weapon(2, "Weapon2", 1, 1, 0, Stats{"moveSpeed"}, 0, false, false));
}

TEST_F(ItemCodesTest, EveryFieldHasItsPlace) {
    // union 12, stats (stat[4] … stat[0]) 9 8 3 2 1, reinforce 34, grade 5, level 678, row 031,
    // lock, wear
    const Weapon w = gm_->ConvertWeapon("129832134567803111");
    EXPECT_EQ(w, Weapon(31, "Weapon31", 678, 5, 34,
                        Stats{"moveSpeed", "attackSpeed", "critical", "skillChance", "skillRange"},
                        12, true, true));
    // The layout is the weapon's, but the stat digits go through another table: 3 is critical on a
    // weapon and perFlameSkillDamage on a necklace, while 8 and 9 mean the same on both.
    const Necklace n = gm_->ConvertNecklace("129832134567803110");
    EXPECT_EQ(n, Necklace(31, "Necklace31", 678, 5, 34,
                          Stats{"perPhysicsSkillDamage", "perElectricSkillDamage",
                                "perFlameSkillDamage", "skillChance", "skillRange"},
                          12, false, true));
}

TEST_F(ItemCodesTest, TheStatListEndsAtTheFirstEmptyDigit) {
    const std::map<std::string, Stats> cases = {
        {"003000000100100200", {}},             // stat[0] empty: nothing after it counts
        {"003000100100100200", {"moveSpeed"}},  // digit 3 at stat[4] is behind an empty stat[1]
        {"000003300100100200", {"critical", "critical"}},  // the same stat twice is kept twice
    };
    // In 003000100100100200 the stat digits are 30001. Read from the right they give 1, then 0,
    // and the list ends before the 3 is reached.
    for (const auto& [code, stats] : cases) EXPECT_EQ(gm_->ConvertWeapon(code).stat, stats) << code;
}

TEST_F(ItemCodesTest, ShortAndDamagedCodesReadAsLeftPadded) {
    // Padded to eighteen digits, the lone 1 lands in the last place, which is wear. The result is
    // therefore a worn Weapon0 with level and grade 0.
    EXPECT_EQ(gm_->ConvertWeapon("1"), Weapon(0, "Weapon0", 0, 0, 0, Stats{}, 0, true, false));
    EXPECT_EQ(gm_->ConvertWeapon(""), Weapon(0, "Weapon0", 0, 0, 0, Stats{}, 0, false, false));
    // A letter where a digit belongs reads as 0 instead of a made-up value.
    const Weapon w = gm_->ConvertWeapon("0000001001x0100200");
    // The x stands in the hundreds place of the level x01, so the level reads 001. The grade to
    // its left and the row to its right keep their values.
    EXPECT_EQ(w.level, 1);
    EXPECT_EQ(w.grade, 1);
    EXPECT_EQ(w.weaponIndex, 2);
    EXPECT_FALSE(gm_->ConvertWeapon("00000010010010020x").isWear);
}

TEST_F(ItemCodesTest, EncodingIsAlwaysEighteenDigitsAndRoundTrips) {
    // The inputs are a 16-digit code, one with every field filled, a single digit, one with union,
    // reinforce, grade, level and row at their largest, and one with a repeated stat.
    for (const std::string code : {"0000100100100200", "129832134567803111", "1",
                                   "990000099999999911", "000003300100100200"}) {
        const std::string encoded = gm_->ConvertWeapon(gm_->ConvertWeapon(code));
        EXPECT_EQ(encoded.size(), 18u) << code;
        // The views are compared, not the texts, because a short input and its 18-digit encoding
        // differ as strings.
        EXPECT_EQ(gm_->ConvertWeapon(encoded), gm_->ConvertWeapon(code)) << code;
        const Necklace n = gm_->ConvertNecklace(code);
        EXPECT_EQ(gm_->ConvertNecklace(gm_->ConvertNecklace(n)), n) << code;
    }
    EXPECT_EQ(gm_->ConvertWeapon(gm_->ConvertWeapon(PlayerDT::kStartWeapon)), "000000100100100200");
}

TEST_F(ItemCodesTest, EncodingCutsValuesToTheFormat) {
    struct Case {
        Weapon in;
        std::string code;
    };
    const std::vector<Case> cases = {
        // Above the caps: union and reinforce 99, grade 9, level and row 999.
        {Weapon(1200, "", 5000, 12, 150, Stats{}, 150, false, false), "990000099999999900"},
        // Below zero: every field 0.
        {Weapon(-1, "", -5, -1, -1, Stats{}, -3, true, false), "000000000000000001"},
        // More than five stats: the first five; an unknown name is an empty digit.
        {Weapon(2, "", 1, 6, 0,
                Stats{"moveSpeed", "critical", "nope", "skillRange", "addGold", "cooltime"}, 0,
                false, true),
         "006903100600100210"},
    };
    // In the last case the stat digits are written from stat[4] down to stat[0]: addGold 6,
    // skillRange 9, the unknown name 0, critical 3, moveSpeed 1, giving 69031. The sixth stat,
    // cooltime, has no place and is dropped.
    for (const Case& c : cases) EXPECT_EQ(gm_->ConvertWeapon(c.in), c.code);
}

TEST_F(ItemCodesTest, StatDigitsBothWays) {
    for (int32_t d = 1; d <= 9; ++d) {
        // The overload taking a number returns the stat name, and the one taking a name returns
        // the digit as text, so feeding one into the other must give the number back.
        const std::string weaponStat = gm_->ConvertWeaponStatName(d);
        const std::string necklaceStat = gm_->ConvertNecklaceStatName(d);
        EXPECT_EQ(gm_->ConvertWeaponStatName(weaponStat), std::to_string(d));
        EXPECT_EQ(gm_->ConvertNecklaceStatName(necklaceStat), std::to_string(d));
    }
    EXPECT_EQ(gm_->ConvertWeaponStatName(1), "moveSpeed");
    EXPECT_EQ(gm_->ConvertNecklaceStatName(1), "perPhysicsSkillDamage");
    EXPECT_EQ(gm_->ConvertNecklaceStatName(6), "addGold");
    for (int32_t d : {0, 10, -1}) {
        EXPECT_EQ(gm_->ConvertWeaponStatName(d), "");
        EXPECT_EQ(gm_->ConvertNecklaceStatName(d), "");
    }
    // A name from the other table encodes as the empty digit 0. When such a code is decoded, the
    // stat list ends there.
    EXPECT_EQ(gm_->ConvertWeaponStatName("perPhysicsSkillDamage"), "0");  // a necklace stat
    EXPECT_EQ(gm_->ConvertNecklaceStatName("moveSpeed"), "0");
    EXPECT_EQ(gm_->ConvertWeaponStatName(""), "0");
}

TEST_F(ItemCodesTest, FieldReadersCountFromTheEnd) {
    struct Case {
        std::string code;
        bool isWear;
        int32_t grade;
        int32_t level;
    };
    // The first code has 16 digits, yet its grade and level are found, because positions are
    // counted from the end: wear, lock, three for the row, three for the level, then the grade.
    const std::vector<Case> cases = {
        {"0000100100100200", false, 1, 1},
        {"129832134567803111", true, 5, 678},
        {"1", true, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gm_->GetWeaponIsWear(c.code), c.isWear) << c.code;
        EXPECT_EQ(gm_->GetNecklaceIsWear(c.code), c.isWear) << c.code;
        EXPECT_EQ(gm_->GetWeaponGrade(c.code), c.grade) << c.code;
        EXPECT_EQ(gm_->GetWeaponLevel(c.code), c.level) << c.code;
    }
    // The last three digits are the row, 021, and the first three, 012, are the count, which is
    // not part of the index.
    EXPECT_EQ(gm_->GetEtcIndex("012021"), 21);
}

TEST_F(ItemCodesTest, FieldWritersChangeOneField) {
    // Setting a flag also yields the full 18 digits. Wear is the last digit and lock the one
    // before it, so ...200 becomes ...201 and then ...211.
    EXPECT_EQ(gm_->SetWeaponIsWear(PlayerDT::kStartWeapon, true), "000000100100100201");
    EXPECT_EQ(gm_->SetWeaponIsLock("000000100100100201", true), "000000100100100211");
    EXPECT_EQ(gm_->SetWeaponIsWear("000000100100100211", false), "000000100100100210");
    EXPECT_EQ(gm_->SetNecklaceIsWear("129832134567803110", true), "129832134567803111");
}

TEST_F(ItemCodesTest, WornEquipmentIsTheFirstCodeEndingInOne) {
    // Two codes end in 1 here, and the earlier one wins: position 1 in the list, whose row field
    // 003 gives weaponIndex 3. List position and weaponIndex are different numbers.
    record().weaponList = {"000000100100100200", "000000100200100301", "000000100300100401"};
    EXPECT_EQ(gm_->GetWearWeapon()->weaponIndex, 3);
    EXPECT_EQ(gm_->GetWearWeaponIndex(), 1);

    record().weaponList = {"000000100100100201", "000000100200100300"};
    EXPECT_EQ(gm_->GetWearWeaponIndex(), 0);
    record().weaponList = {"000000100100100200"};
    EXPECT_FALSE(gm_->GetWearWeapon().has_value());
    // Position 0 is also the answer when the first weapon is worn, so a caller that must tell the
    // two apart has to ask GetWearWeapon, which is empty here.
    EXPECT_EQ(gm_->GetWearWeaponIndex(), 0) << "nothing worn reads as the first position";

    record().necklaceList = {};
    EXPECT_FALSE(gm_->GetWearNecklace().has_value());
    EXPECT_EQ(gm_->GetWearNecklaceIndex(), 0);
    record().necklaceList = {"000000000101000200", "000000000101000501"};
    EXPECT_EQ(gm_->GetWearNecklace()->index, 5);
    EXPECT_EQ(gm_->GetWearNecklaceIndex(), 1);
}

// Worked through, critical at grade 2 and level 100 is 1.2 x (0.00012 x 100) = 0.0144.
// perIceSkillDamage at grade 9 and level 900 is 1.9 x (0.0003 x 900) = 0.513; a level held to 500
// would give 0.285.
TEST_F(ItemCodesTest, EquipmentStatValues) {
    // (grade x 0.1 + 1) x (x x level); weapon levels held to 1 … 500.
    EXPECT_FLOAT_EQ(gm_->GetWeaponStatValue("critical", 2, 100), 0.0144f);
    // Level 0 is raised to 1 and gives 0.003, while level 900 is lowered to 500 and gives 500 x
    // 0.003 = 1.5.
    EXPECT_FLOAT_EQ(gm_->GetWeaponStatValue("moveSpeed", 0, 0), 0.003f);
    EXPECT_FLOAT_EQ(gm_->GetWeaponStatValue("moveSpeed", 0, 900), 1.5f);
    EXPECT_FLOAT_EQ(gm_->GetWeaponStatValue("cooltime", 0, 100), -0.012f);
    // skillCount is a flat 1 that neither grade nor level scales.
    EXPECT_EQ(gm_->GetWeaponStatValue("skillCount", 9, 999), 1.0f);
    EXPECT_EQ(gm_->GetWeaponStatValue("perPhysicsSkillDamage", 5, 100), 0.0f);
    EXPECT_EQ(gm_->GetWeaponStatValue("", 5, 100), 0.0f);
    // Necklace levels are not held.
    EXPECT_FLOAT_EQ(gm_->GetNecklaceStatValue("perIceSkillDamage", 9, 900), 0.513f);
    EXPECT_EQ(gm_->GetNecklaceStatValue("skillCount", 0, 0), 1.0f);
    EXPECT_EQ(gm_->GetNecklaceStatValue("moveSpeed", 5, 100), 0.0f);
}

TEST_F(ItemCodesTest, RandomGradeFollowsItsWeights) {
    std::map<int32_t, int32_t> counts;
    const int32_t draws = 20000;
    for (int32_t i = 0; i < draws; ++i) counts[gm_->GetRandomGrade()] += 1;
    // The smallest and largest keys are read before the loop below, because counts[grade] inserts
    // a missing grade and would hide that it was never drawn.
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 5) << "grade 6 is never drawn";
    const std::map<int32_t, double> expected = {
        {1, 0.40}, {2, 0.40}, {3, 0.15}, {4, 0.042}, {5, 0.008}};
    // A band of 0.01 is 200 of the 20000 draws, so grade 1 may fall between 7800 and 8200 times.
    // For grade 5, expected 160 times, the band would accept none at all; the largest-key check
    // above is what demands one.
    for (const auto& [grade, share] : expected)
        EXPECT_NEAR(counts[grade] / double(draws), share, 0.01) << grade;
}

TEST_F(ItemCodesTest, RandomStatsCoverTheNineDigits) {
    std::set<std::string> weapon;
    std::set<std::string> necklace;
    for (int32_t i = 0; i < 500; ++i) {
        weapon.insert(gm_->GetWeaponRandomStat());
        necklace.insert(gm_->GetNecklaceRandomStat());
    }
    // Nine distinct names, none of them empty, means that all digits from 1 to 9 turn up within
    // the 500 draws.
    EXPECT_EQ(weapon.size(), 9u);
    EXPECT_EQ(necklace.size(), 9u);
    EXPECT_FALSE(weapon.count(""));
    EXPECT_TRUE(necklace.count("perEarthSkillDamage"));
}

TEST_F(ItemCodesTest, FieldWeaponLevel) {
    // The samples sit on both sides of each bend: 490 at box level 25, level 500 from 26 to 29,
    // then 515 at 30. The result stays within 1 and 700 even for the extreme integers, so the
    // arithmetic must not overflow.
    const std::map<int32_t, int32_t> cases = {
        {0, 1},    {1, 10},   {25, 490},  {26, 500}, {28, 500},        {29, 500},
        {30, 515}, {48, 650}, {100, 700}, {-5, 1},   {INT32_MAX, 700}, {INT32_MIN, 1},
    };
    for (const auto& [boxLevel, level] : cases)
        EXPECT_EQ(gm_->GetFieldWeaponLevel(boxLevel), level) << boxLevel;
}

TEST_F(ItemCodesTest, NecklaceLevelIsDrawnBelowGradeTimesEighty) {
    for (int32_t i = 0; i < 200; ++i) {
        // Grade 2 draws from 110 to 159, since the upper bound 2 x 80 = 160 is itself excluded.
        const int32_t level = gm_->GetNecklaceLevel(2);
        EXPECT_GE(level, 110);
        EXPECT_LT(level, 160);
    }
    EXPECT_EQ(gm_->GetNecklaceLevel(0), 1);
    // One draw must give exactly 500 here, so the cap has to lie at or below the whole range for
    // grade 7, not just its top.
    EXPECT_EQ(gm_->GetNecklaceLevel(7), 500);
    EXPECT_EQ(gm_->GetNecklaceLevel(INT32_MAX), 500);
    EXPECT_EQ(gm_->GetNecklaceLevel(INT32_MIN), 1);
}

TEST_F(ItemCodesTest, AddRandomWeaponAppendsTheCode) {
    record().weaponList.clear();
    gm_->curStage = 1;
    const auto w = gm_->AddRandomWeapon(120, 3);
    ASSERT_TRUE(w.has_value());
    ASSERT_EQ(record().weaponList.size(), 1u);
    // The returned view has to equal the stored code decoded again; otherwise the caller would
    // show an item that differs from the one saved.
    EXPECT_EQ(gm_->ConvertWeapon(record().weaponList[0]), *w);
    EXPECT_EQ(w->level, 120);
    EXPECT_EQ(w->grade, 3);
    EXPECT_EQ(w->stat.size(), 3u);
    EXPECT_EQ(w->reinforce, 0);
    EXPECT_EQ(w->union_, 0);
    EXPECT_FALSE(w->isWear);
    EXPECT_FALSE(w->isLock);
    EXPECT_EQ(w->name, "Weapon" + std::to_string(w->weaponIndex));
}

TEST_F(ItemCodesTest, AddRandomWeaponGradeAndStats) {
    record().weaponList.clear();
    // About a hundred weapons go into one list, so the limit is raised to keep AddRandomWeapon
    // from refusing.
    gm_->maxInven = 1000;
    for (int32_t i = 0; i < 100; ++i) {
        // Grade 0 asks for a random grade from 1 to 5, and the weapon gets as many stats as its
        // grade.
        const auto w = gm_->AddRandomWeapon(10, 0);
        ASSERT_TRUE(w.has_value());
        EXPECT_GE(w->grade, 1);
        EXPECT_LE(w->grade, 5);
        EXPECT_EQ(static_cast<int32_t>(w->stat.size()), w->grade);
    }
    // An explicit grade 6 is accepted although it is not drawn at random. It still has five stats,
    // as the code has five stat places.
    const auto mythic = gm_->AddRandomWeapon(500, 6);
    EXPECT_EQ(mythic->grade, 6);
    EXPECT_EQ(mythic->stat.size(), 5u);
    const auto big = gm_->AddRandomWeapon(5000, 12);
    EXPECT_EQ(big->level, 999) << "the view is what the code holds";
    EXPECT_EQ(big->grade, 9);
}

TEST_F(ItemCodesTest, DeepFloorsDropTheLastFourKinds) {
    // Both stages add to the same list, 4000 weapons in all, and a refusal would leave nothing for
    // the -> below to read.
    gm_->maxInven = 100000;
    for (int32_t stage : {7, 8}) {
        gm_->curStage = stage;
        std::set<int32_t> kinds;
        for (int32_t i = 0; i < 2000; ++i) kinds.insert(gm_->AddRandomWeapon(1, 1)->weaponIndex);
        EXPECT_EQ(*kinds.begin(), 0);
        // Below stage 8 the kinds run from 0 to 29, and from there 30 to 33 join them. Both ends
        // of the range must turn up among the 2000 draws.
        EXPECT_EQ(*kinds.rbegin(), stage < 8 ? 29 : 33) << stage;
    }
}

TEST_F(ItemCodesTest, AFullInventoryRefusesNewEquipment) {
    // The weapon list stands exactly at the limit and the necklace list one above it, so both
    // "equal" and "more" must refuse. The short codes serve as mere entries to be counted.
    gm_->maxInven = 2;
    record().weaponList = {"1", "2"};
    record().necklaceList = {"1", "2", "3"};
    EXPECT_FALSE(gm_->AddRandomWeapon(1, 1).has_value());
    EXPECT_FALSE(gm_->AddRandomNecklace(1, 1).has_value());
    EXPECT_EQ(record().weaponList.size(), 2u);
    EXPECT_EQ(record().necklaceList.size(), 3u);
}

TEST_F(ItemCodesTest, AddRandomNecklaceKeepsItsGrade) {
    // Unlike for weapons, grade 0 stays 0 here and gives no stats. Grade -2 is stored as 0, and
    // grade 6 keeps its grade but has five stats.
    for (int32_t grade : {0, -2, 3, 6}) {
        const auto n = gm_->AddRandomNecklace(50, grade);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->grade, std::max(grade, 0));
        EXPECT_EQ(static_cast<int32_t>(n->stat.size()), std::clamp(grade, 0, 5));
        EXPECT_GE(n->index, 0);
        EXPECT_LT(n->index, 8);
        EXPECT_EQ(gm_->ConvertNecklace(record().necklaceList.back()), *n);
    }
}

class MaterialTest : public GameFixture {
  protected:
    // The notice lines on show, oldest first.
    std::vector<GettingSlot*> Shown() const {
        std::vector<GettingSlot*> out;
        // Inactive children are skipped, so a line that is present but hidden does not count as a
        // notice.
        for (engine::Node* line : TopMenu::instance->GettingSlotContents->children())
            if (line->activeSelf()) out.push_back(line->GetComponent<GettingSlot>());
        return out;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (GettingSlot* slot : Shown()) out.push_back(slot->nameTxt->text);
        return out;
    }
};

TEST_F(MaterialTest, CodesAreCountThenRow) {
    EXPECT_EQ(gm_->ConvertEtc("012003"), Etc(3, 12));
    EXPECT_EQ(gm_->ConvertEtc(Etc(3, 12)), "012003");
    EXPECT_EQ(gm_->ConvertEtc(Etc(1500, 1500)), "999999");
    EXPECT_EQ(gm_->ConvertEtc(Etc(-1, -1)), "000000");
    // A short code is padded on the left, so "5" reads as 000005: row 5 with a count of 0.
    EXPECT_EQ(gm_->ConvertEtc("5"), Etc(5, 0));
}

TEST_F(MaterialTest, ANewMaterialIsAppendedWithANotice) {
    record().etcList.clear();
    EXPECT_TRUE(gm_->SetEtc("Etc3", 4));
    EXPECT_EQ(record().etcList, std::vector<std::string>{"004003"});
    EXPECT_EQ(gm_->GetEtcCount("Etc3"), 4);
    // The second pickup is added to the existing code, 4 + 2 = 6, instead of making a second
    // entry. It still raises its own notice, with the same text because the amount is not in it.
    EXPECT_TRUE(gm_->SetEtc("Etc3", 2));
    EXPECT_EQ(record().etcList, std::vector<std::string>{"006003"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[재료] 보호부적", "[재료] 보호부적"}));
    const std::array<float, 4> grade4 = gm_->GetGradeColor(4, 1);
    EXPECT_EQ(Shown()[0]->nameTxt->color,
              (engine::Color{grade4[0], grade4[1], grade4[2], grade4[3]}));
}

TEST_F(MaterialTest, RefusedChangesLeaveTheListAlone) {
    record().etcList = {"002000"};
    // Spending more than is held is refused whole: the two pieces stay, rather than the count
    // dropping to 0.
    EXPECT_FALSE(gm_->SetEtc("Etc0", -3)) << "more than held";
    EXPECT_FALSE(gm_->SetEtc("Etc99", 5)) << "no such material";
    EXPECT_FALSE(gm_->SetEtc("Etc1", -1)) << "none held";
    EXPECT_FALSE(gm_->SetEtc("Etc1", 0));
    EXPECT_EQ(record().etcList, std::vector<std::string>{"002000"});
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(gm_->GetEtcCount("Etc1"), 0);
    EXPECT_EQ(gm_->GetEtcCount("Etc99"), 0);
}

TEST_F(MaterialTest, SpendingTheLastOneRemovesTheCode) {
    record().etcList = {"001000", "003007"};
    EXPECT_TRUE(gm_->SetEtc("Etc0", -1));
    // A count of 0 is not kept as 000000; the entry leaves the list and the others stay as they
    // were.
    EXPECT_EQ(record().etcList, std::vector<std::string>{"003007"});
    EXPECT_TRUE(Lines().empty()) << "spending shows no pickup";
}

TEST_F(MaterialTest, AStackStopsAtItsCap) {
    record().etcList = {"495006"};
    // 495 + 10 would be 505, so the stack stops at 499. The call still returns true, and the
    // notice that the stack is full takes the place of the pickup line.
    EXPECT_TRUE(gm_->SetEtc("Etc6", 10));
    EXPECT_EQ(record().etcList, std::vector<std::string>{"499006"});
    EXPECT_EQ(Lines(), std::vector<std::string>{"오토티켓 이(가) 가득찼습니다"});
    // A new stack is not held to the cap, only to the three digits.
    EXPECT_TRUE(gm_->SetEtc("Etc7", 700));
    EXPECT_TRUE(gm_->SetEtc("Etc8", 5000));
    EXPECT_EQ(gm_->GetEtcCount("Etc7"), 700);
    EXPECT_EQ(gm_->GetEtcCount("Etc8"), 999);
}

TEST_F(MaterialTest, SpendingFromAStackAboveTheCapKeepsTheRest) {
    record().etcList = {"700007"};
    EXPECT_TRUE(gm_->SetEtc("Etc7", -1));
    EXPECT_EQ(gm_->GetEtcCount("Etc7"), 699);
    // Spending leaves an oversized stack alone, 700 to 699, but any addition applies the cap, so
    // adding 1 brings 699 down to 499.
    EXPECT_TRUE(gm_->SetEtc("Etc7", 1));
    EXPECT_EQ(gm_->GetEtcCount("Etc7"), 499);
}

class TreasureAndJewelTest : public GameFixture {};

TEST_F(TreasureAndJewelTest, AddTreasureStopsAtMaxCount) {
    // Treasure 15 ("네잎클로버") holds at most 5.
    EXPECT_TRUE(gm_->AddTreasure(15, 3));
    // 3 + 3 is cut to the maximum of 5 and still counts as success. The next call returns false
    // because nothing more fits.
    EXPECT_TRUE(gm_->AddTreasure(15, 3));
    EXPECT_EQ(record().treasureList[15], 5);
    EXPECT_FALSE(gm_->AddTreasure(15, 1));
    // The largest integer as an amount must end at the row's maximum, so the sum may not overflow
    // on the way.
    EXPECT_TRUE(gm_->AddTreasure(1, INT32_MAX));
    EXPECT_EQ(record().treasureList[1], 1000);
    EXPECT_FALSE(gm_->AddTreasure(79, 1));
    EXPECT_FALSE(gm_->AddTreasure(-1, 1));
}

TEST_F(TreasureAndJewelTest, FloorDropsDrawFromTheRowsOfThatFloor) {
    const auto& rows = DataTableManager::instance->treasureDT;
    auto drawn = [&](int32_t stage) {
        std::set<int32_t> out;
        for (int32_t i = 0; i < 3000; ++i) out.insert(gm_->GetTreasureIndex(stage));
        return out;
    };
    std::set<int32_t> floorOne;
    for (const TreasureDT& t : rows) {
        if (t.stage <= 1) floorOne.insert(t.index);
    }
    // Floor 0 draws from the same rows as floor 1. Comparing whole sets demands that every row of
    // the floor is drawn, not just that no foreign one is.
    EXPECT_EQ(drawn(0), floorOne);
    EXPECT_EQ(drawn(1), floorOne);
    // The drawn index is used as a position in the table, so this relies on rows standing in the
    // order of their index.
    for (int32_t index : drawn(12)) EXPECT_LE(rows[static_cast<size_t>(index)].stage, 12);
    EXPECT_TRUE(drawn(12).count(73));
    const std::set<int32_t> sandbag = [&] {
        std::set<int32_t> out;
        for (int32_t i = 0; i < 3000; ++i) out.insert(gm_->GetSandbagTreasureIndex());
        return out;
    }();
    // Stage 1000 sets the sandbag rows apart: no floor up to 12 reaches them, and the sandbag draw
    // takes nothing else.
    for (int32_t index : sandbag) EXPECT_EQ(rows[static_cast<size_t>(index)].stage, 1000);
    EXPECT_TRUE(sandbag.count(78));
}

TEST_F(TreasureAndJewelTest, JewelCodes) {
    EXPECT_EQ(gm_->ConvertJewelCode("1_0_3"), (std::vector<int32_t>{1, 0, 3}));
    // Unreadable, negative and empty pieces become 0 and keep their place, since dropping one
    // would shift the later counts to other levels. A number too large is held at INT32_MAX.
    EXPECT_EQ(gm_->ConvertJewelCode("x_-1__99999999999"),
              (std::vector<int32_t>{0, 0, 0, INT32_MAX}));
    const std::vector<int32_t> twenty(20, 7);
    const std::string code = gm_->ConvertJewelCode(twenty);
    EXPECT_EQ(code, "7_7_7_7_7_7_7_7_7_7_7_7_7_7_7_7_7_7_7_7");
    EXPECT_EQ(gm_->ConvertJewelCode(code), twenty);
    EXPECT_EQ(gm_->ConvertJewelCode(PlayerDT::EmptyJewelCount()), std::vector<int32_t>(20, 0));
}

TEST_F(TreasureAndJewelTest, AddJewelChangesOneLevel) {
    gm_->AddJewel(3, 1, 2);
    gm_->AddJewel(3, 20, 5);
    // Taking 9 from the 5 held leaves 0, not -4. Level n is stored at position n - 1, so level 20
    // is the last number.
    gm_->AddJewel(3, 20, -9);
    gm_->AddJewel(3, 2, 4);
    EXPECT_EQ(record().jewelCount[3], "2_4_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
    EXPECT_EQ(gm_->GetJewelLastLevel(record().jewelCount[3]), 2);
    // Levels and rows outside the record change nothing.
    for (auto [index, level] :
         {std::pair{3, 0}, std::pair{3, 21}, std::pair{14, 1}, std::pair{-1, 1}}) {
        // Levels run from 1 to 20, so 0 and 21 fall just outside, as do rows -1 and 14.
        gm_->AddJewel(index, level, 1);
    }
    EXPECT_EQ(record().jewelCount[3], "2_4_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
    // A damaged short entry is widened to the twenty levels.
    record().jewelCount[0] = "1";
    gm_->AddJewel(0, 5, 1);
    EXPECT_EQ(record().jewelCount[0], "1_0_0_0_1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
}

TEST_F(TreasureAndJewelTest, JewelRowsAndLevels) {
    const std::map<std::string, int32_t> rows = {{"moveSpeed", 0},
                                                 {"attackSpeed", 1},
                                                 {"skillRange", 8},
                                                 {"perPhysicsSkillDamage", 9},
                                                 {"perEarthSkillDamage", 13},
                                                 {"magnet", 0},
                                                 {"", 0}};
    // An unknown or empty name gives 0, the same as moveSpeed, so a result of 0 does not prove
    // that the name was found.
    for (const auto& [name, row] : rows) EXPECT_EQ(gm_->GetJewelIndex(name), row) << name;
    // Every jewel row's own stat finds the row again, except moveSpeed which is row 0 anyway.
    const auto& jewels = DataTableManager::instance->jewelDT;
    // This ties GetJewelIndex to the order of the jewel table: moving a row without changing the
    // method fails here.
    for (size_t j = 0; j < jewels.size(); ++j)
        EXPECT_EQ(gm_->GetJewelIndex(jewels[j].statName), int32_t(j));
    EXPECT_EQ(gm_->GetJewelLastLevel(PlayerDT::EmptyJewelCount()), 0);
    EXPECT_EQ(gm_->GetJewelLastLevel("0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_1"), 20);
    // The answer is the highest level with a count above 0; the empty level 2 in between does not
    // end the search.
    EXPECT_EQ(gm_->GetJewelLastLevel("3_0_1_0"), 3);
    EXPECT_EQ(gm_->GetJewelLastLevel(""), 0);
}

TEST_F(TreasureAndJewelTest, CheckOverUnionBringsFusionsBackToOneAndSaves) {
    record().weaponList = {"050000100100100200", "010000100100100200", "000000100100100200"};
    record().necklaceList = {"010000000101000200"};
    // The union is the first two digits: 05 is brought down to 01, while 01 and 00 stay.
    gm_->CheckOverUnion();
    EXPECT_EQ(record().weaponList,
              (std::vector<std::string>{"010000100100100200", "010000100100100200",
                                        "000000100100100200"}));
    // The weapon list is saved at once, as its codes joined by underscores.
    EXPECT_EQ(scene_.prefs().GetString("weaponList", ""),
              "010000100100100200_010000100100100200_000000100100100200");
    // The default coming back means that nothing was stored under this key; the necklace's union
    // is already 01.
    EXPECT_EQ(scene_.prefs().GetString("necklaceList", "untouched"), "untouched")
        << "no necklace changed";
}

TEST_F(TreasureAndJewelTest, ArmedPresetDigits) {
    // The chosen kinds are the second five digits, so index 0 reads the sixth character, 1, and
    // index 4 the tenth, 9. Index 5, or a text of just five digits, runs past the end and gives 0,
    // which has no name and no value.
    EXPECT_EQ(gm_->GetArmedCustomStatIndex("1010012349", 0), 1);
    EXPECT_EQ(gm_->GetArmedCustomStatIndex("1010012349", 4), 9);
    EXPECT_EQ(gm_->GetArmedCustomStatIndex("1010012349", 5), 0);
    EXPECT_EQ(gm_->GetArmedCustomStatIndex("10100", 0), 0);
    EXPECT_EQ(gm_->GetArmedStatName(1), "perStrength");
    EXPECT_EQ(gm_->GetArmedStatName(9), "magnet");
    EXPECT_FLOAT_EQ(gm_->GetArmedStatValue(9), 0.005f);
    EXPECT_FLOAT_EQ(gm_->GetArmedStatValue(2), 0.002f);
    for (int32_t kind : {0, 10, -1}) {
        EXPECT_EQ(gm_->GetArmedStatName(kind), "");
        EXPECT_EQ(gm_->GetArmedStatValue(kind), 0.0f);
    }
}

}  // namespace
}  // namespace game
