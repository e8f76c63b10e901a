/*
 * Checks how the character's numbers are built up from the record. A test writes levels, equipment
 * codes, dishes, treasures or a job into the record, calls Setting, which recomputes the stats
 * from it, and reads the fields of Player. Setting(true) also resets moving speed, states and
 * health, while Setting(false) leaves these as they are. ApplyStat is the step that adds one value
 * to one stat and keeps it in range. Floats are compared exactly, so expected values repeat the
 * order of the additions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/PlayerJoystick.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Tutorial.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class PlayerStatsTest : public GameFixture {
  protected:
    void SetUp() override {
        // Starts from a record without weapons or costumes, so that the bare values below hold and
        // each test adds just what it measures.
        record().weaponList = {};
        record().dressList.assign(record().dressList.size(), false);  // "nothing owned"
    }
    // Replaces the whole list, so a second call in a test swaps the weapon. The code itself has to
    // mark the weapon as worn.
    void Wear(const std::string& weaponCode) { record().weaponList = {weaponCode}; }
};

TEST_F(PlayerStatsTest, ABareCharacter) {
    player().Setting(true);
    EXPECT_EQ(player().damage, 1);
    EXPECT_FALSE(player().isStackDamage);
    EXPECT_EQ(player().attackSpeed, 1.0f) << "0.8 + 0.05 is raised to the bound";
    // 1.5 plus a final 0.02; the magnet below is 2.0 plus the same 0.02.
    EXPECT_EQ(player().vision, 1.52f);
    EXPECT_EQ(player().magnet, 2.02f);
    EXPECT_EQ(player().maxHealth, 3);
    EXPECT_EQ(player().curHealth, 3);
    EXPECT_EQ(player().moveSpeed, 5.5f);
    EXPECT_EQ(player().addGold, 1.0f);
    EXPECT_EQ(player().bringP, 12.0f);
}

TEST_F(PlayerStatsTest, ALowSpeedWeaponAddsAfterTheBound) {
    // Weapon 23: speed step 1, range step 1, kind 4; grade 1, level 1, no stats, worn.
    Wear("000000000100102301");
    player().Setting(true);
    // The range is enforced after each addition and not once at the end. Summed first, the bare
    // 0.8 + 0.05 and this weapon's 0.8 + 0.2 + 0.05 would treat the bound differently: the bare
    // sum is lifted to 1.0, while this one passes it and keeps the 0.05.
    EXPECT_EQ(player().attackSpeed, 1.05f) << "0.8 + 0.2 = 1.0, then + 0.05";
    EXPECT_EQ(player().attackRange, 1.8f);
    EXPECT_EQ(player().perDamage,
              1.0f + gm_->GetWeaponPerDamage(gm_->ConvertWeapon("000000000100102301")));
}

TEST_F(PlayerStatsTest, WeaponStatsAddOncePerEntry) {
    Wear("000003300100100201");  // weapon 2, grade 1, level 1, critical twice
    player().Setting(false);
    const float one = gm_->GetWeaponStatValue("critical", 1, 1);
    // Added one at a time, as the code's entries are, because one + one in a different grouping
    // could round differently in float.
    EXPECT_EQ(player().critical, 0.0f + one + one);
}

TEST_F(PlayerStatsTest, FusedEquipmentRaisesTheUnionMultiplier) {
    Wear("010000005100100201");                      // union 1, reinforce 5
    record().necklaceList = {"010000003100100101"};  // union 1, reinforce 3
    player().Setting(false);
    // The base is 1; the weapon at reinforce 5 adds a full 1 and the necklace at reinforce 3 adds
    // the scale for 3.
    EXPECT_EQ(player().perUnionDamage, 1.0f + 1.0f + gm_->GetUnionScale(3));
}

TEST_F(PlayerStatsTest, NecklaceStats) {
    record().necklaceList = {
        "000000100120000001"};  // perPhysicsSkillDamage, grade 1, level 200, row 0
    player().Setting(false);
    EXPECT_EQ(player().perPhysicsSkillDamage,
              1.0f + gm_->GetNecklaceStatValue("perPhysicsSkillDamage", 1, 200));
    EXPECT_EQ(player().perDamage,
              1.0f + gm_->GetNecklacePerDamage(gm_->ConvertNecklace("000000100120000001")));
}

TEST_F(PlayerStatsTest, MovingSpeedChangesOnlyInAnInitSetting) {
    record().cookingList[0] = true;  // +2.5 speed
    player().Setting(true);
    // 5.5 + 2.5.
    EXPECT_EQ(player().moveSpeed, 8.0f);
    player().moveSpeed = 4.0f;  // slowed by a hazard
    // A recomputation in the middle of a fight must not undo a hazard's slowing, so the 4.0 stays.
    player().Setting(false);
    EXPECT_EQ(player().moveSpeed, 4.0f);
    // ApplyStat goes by the kind of the last Setting: after Setting(false) a moving speed bonus is
    // ignored, and after Setting(true) it counts.
    player().ApplyStat("moveSpeed", 3);
    EXPECT_EQ(player().moveSpeed, 4.0f);
    player().Setting(true);
    player().ApplyStat("moveSpeed", 100);
    // 8 + 100 is cut to the upper bound of 20.
    EXPECT_EQ(player().moveSpeed, 20.0f);
}

TEST_F(PlayerStatsTest, AnInitSettingClearsStatesAndRefillsHealth) {
    player().Setting(true);
    // Raises every state by hand to tell the two kinds of Setting apart: the first leaves them and
    // the single heart alone, the second clears them and refills the health to 3.
    player().isStun = player().isSlow = player().isImmortal = player().isDie = true;
    player().curHealth = 1;
    player().Setting(false);
    EXPECT_TRUE(player().isStun && player().isSlow && player().isImmortal && player().isDie);
    EXPECT_EQ(player().curHealth, 1);
    player().Setting(true);
    EXPECT_FALSE(player().isStun || player().isSlow || player().isImmortal || player().isDie);
    EXPECT_EQ(player().curHealth, 3);
}

TEST_F(PlayerStatsTest, BoundsHoldAfterEachAddition) {
    // One addition to a bare character: the key and value for ApplyStat, how to read the field as
    // a float, and the value after the range is applied.
    struct Case {
        std::string key;
        float value;
        std::function<float(const Player&)> read;
        float expected;
    };
    // Values are picked to overshoot a range or to have a fraction. Discount starts at 1.0, so
    // -0.9 would give 0.1 and is raised to 0.3. Whole-number stats drop the fraction of the added
    // value: 7.9 adds 7, -2.5 adds -2 and takes strength from 1 to -1, and maxHealth takes 1 from
    // 1.9, giving 4.
    const std::vector<Case> cases = {
        {"skillCount", 20, [](const Player& p) { return float(p.skillCount); }, 15},
        {"skillCount", -3, [](const Player& p) { return float(p.skillCount); }, 0},
        {"dodge", 0.9f, [](const Player& p) { return p.dodge; }, 0.5f},
        {"discount", -0.9f, [](const Player& p) { return p.discount; }, 0.3f},
        {"discount", 0.5f, [](const Player& p) { return p.discount; }, 1.0f},
        {"critical", 2, [](const Player& p) { return p.critical; }, 1.0f},
        {"attackRange", -5, [](const Player& p) { return p.attackRange; }, 1.1f},
        {"attackSpeed", 100, [](const Player& p) { return p.attackSpeed; }, 30.0f},
        {"vision", 20, [](const Player& p) { return p.vision; }, 10.0f},
        {"cooltime", -2, [](const Player& p) { return p.cooltime; }, 0.1f},
        {"cooltime", 1, [](const Player& p) { return p.cooltime; }, 1.0f},
        {"perUnionDamage", -5, [](const Player& p) { return p.perUnionDamage; }, 0.1f},
        {"criticalDamage", -1, [](const Player& p) { return p.criticalDamage; }, 1.5f},
        {"magnet", -1, [](const Player& p) { return p.magnet; }, 1.5f},
        {"perMaxDamage", -1, [](const Player& p) { return p.perMaxDamage; }, 1.0f},
        {"strength", 7.9f, [](const Player& p) { return float(p.statStrength); }, 8},  // 1 + 7
        {"strength", -2.5f, [](const Player& p) { return float(p.statStrength); }, -1},
        {"maxHealth", 1.9f, [](const Player& p) { return float(p.maxHealth); }, 4},
    };
    for (const Case& c : cases) {
        // Rebuilds the stats, so a case starts from the bare values and not from the result of the
        // case before.
        player().Setting(false);
        player().ApplyStat(c.key, c.value);
        EXPECT_EQ(c.read(player()), c.expected) << c.key << " + " << c.value;
    }
}

// Each of the keys feeds exactly its own field.
TEST_F(PlayerStatsTest, EveryKeyFeedsItsOwnField) {
    using FloatField = float Player::*;
    // Pairs each key with its member, so that one loop can read the field by name and compare it
    // before and after.
    const std::map<std::string, FloatField> floats = {
        {"perStrength", &Player::perStrength},
        {"perCharm", &Player::perCharm},
        {"perEyesight", &Player::perEyesight},
        {"moveSpeed", &Player::moveSpeed},
        {"attackSpeed", &Player::attackSpeed},
        {"attackRange", &Player::attackRange},
        {"perDamage", &Player::perDamage},
        {"perUnionDamage", &Player::perUnionDamage},
        {"critical", &Player::critical},
        {"criticalDamage", &Player::criticalDamage},
        {"cooltime", &Player::cooltime},
        {"magnet", &Player::magnet},
        {"vision", &Player::vision},
        {"addGold", &Player::addGold},
        {"skillChance", &Player::skillChance},
        {"skillRange", &Player::skillRange},
        {"perSkillDamage", &Player::perSkillDamage},
        {"discount", &Player::discount},
        {"dodge", &Player::dodge},
        {"perPhysicsSkillDamage", &Player::perPhysicsSkillDamage},
        {"perElectricSkillDamage", &Player::perElectricSkillDamage},
        {"perFlameSkillDamage", &Player::perFlameSkillDamage},
        {"perIceSkillDamage", &Player::perIceSkillDamage},
        {"perEarthSkillDamage", &Player::perEarthSkillDamage},
        {"perPhysicsSkillDamage2", &Player::perPhysicsSkillDamage2},
        {"perElectricSkillDamage2", &Player::perElectricSkillDamage2},
        {"perFlameSkillDamage2", &Player::perFlameSkillDamage2},
        {"perIceSkillDamage2", &Player::perIceSkillDamage2},
        {"perEarthSkillDamage2", &Player::perEarthSkillDamage2},
        {"perEquipDamage", &Player::perEquipDamage},
        {"perBasicDamage", &Player::perBasicDamage},
        {"perBasicDamage2", &Player::perBasicDamage2},
        {"perMaxDamage", &Player::perMaxDamage},
    };
    // Kept apart from the floats because these fields drop fractions: an added 0.2 would change
    // nothing, so the loop below adds 2.
    const std::map<std::string, int32_t Player::*> ints = {{"strength", &Player::statStrength},
                                                           {"charm", &Player::statCharm},
                                                           {"eyesight", &Player::statEyesight},
                                                           {"skillCount", &Player::skillCount}};
    // Reads every stat that a key can feed, 33 floats, 4 whole numbers and maxHealth, in a fixed
    // order, so two snapshots can be compared entry by entry.
    auto snapshot = [&] {
        std::vector<double> out;
        for (const auto& [key, field] : floats) out.push_back(player().*field);
        for (const auto& [key, field] : ints) out.push_back(player().*field);
        out.push_back(static_cast<double>(player().maxHealth));
        return out;
    };
    // Small enough to stay inside every range from the bare values; the two that start at their
    // top go down.
    auto delta = [](const std::string& key) {
        // Discount and cooltime start at 1.0, their upper bound, where +0.2 would be cut off and
        // look like an unknown key.
        return key == "discount" || key == "cooltime" ? -0.2f : 0.2f;
    };
    auto tryKey = [&](const std::string& key) {
        // It has to be the init kind: after Setting(false) the moveSpeed key would change nothing.
        player().Setting(true);
        const std::vector<double> before = snapshot();
        player().ApplyStat(key, delta(key));
        const std::vector<double> after = snapshot();
        size_t changed = 0;
        // Each comparison counts as 0 or 1, so the sum is the number of fields that moved. 1 means
        // a key without side effects, 0 a key that is not known.
        for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        return changed;
    };
    size_t known = 0;
    for (const auto& [key, field] : floats) {
        player().Setting(true);
        const float before = player().*field;
        EXPECT_EQ(tryKey(key), 1u) << key;
        // tryKey has already changed the field, so the stats are reset before the key's own member
        // is checked.
        player().Setting(true);
        player().ApplyStat(key, delta(key));
        EXPECT_NE(player().*field, before) << key;
        ++known;
    }
    for (const auto& [key, field] : ints) {
        player().Setting(true);
        const int32_t before = player().*field;
        player().ApplyStat(key, 2);
        EXPECT_EQ(player().*field, before + 2) << key;
        ++known;
    }
    player().Setting(true);
    player().ApplyStat("maxHealth", 2);
    EXPECT_EQ(player().maxHealth, 5);
    ++known;
    // 33 + 4 + 1. A key added to Player needs an entry in the maps above, and this total then has
    // to be raised.
    EXPECT_EQ(known, 38u);
    // Keys must match exactly: another capital letter or a trailing blank makes them unknown, and
    // an unknown key leaves the stats untouched.
    for (const std::string key : {"maxInven", "damage", "health", "", "Strength", "vision "}) {
        EXPECT_EQ(tryKey(key), 0u) << "'" << key << "'";
    }
}

TEST_F(PlayerStatsTest, ArmedSlotsOpenWithStrength) {
    record().armedCustom[1] = "0000011111";  // every slot perStrength
    gm_->SaveArmedCustomIndex(1);
    for (size_t s = 24; s <= 28; ++s) record().stat[s] = 100;  // + 0.1 per open slot
    // Trained strength, stat[0], against open slots: one for each full 2,000,000, between 0 and 5.
    // 9,999,999 gives 4, 10,000,000 gives 5, 50,000,000 stays at 5 and a negative value opens
    // none.
    const std::map<int32_t, int32_t> openSlots = {{1'999'999, 0},  {2'000'000, 1},
                                                  {9'999'999, 4},  {10'000'000, 5},
                                                  {50'000'000, 5}, {-4'000'000, 0}};
    for (const auto& [strength, open] : openSlots) {
        record().stat[0] = strength;
        player().Setting(false);
        float expected = 1.0f;
        // Adds 0.1 slot by slot, since five rounded float additions need not equal 1 + 0.5
        // exactly.
        for (int32_t s = 0; s < open; ++s) expected = expected + 0.001f * 100.0f;
        EXPECT_EQ(player().perStrength, expected) << strength;
    }
    gm_->SaveArmedCustomIndex(7);  // no such preset: no armed stats
    player().Setting(false);
    EXPECT_EQ(player().perStrength, 1.0f);
}

TEST_F(PlayerStatsTest, TreasuresAreSummedPerKey) {
    record().treasureList[15] = 5;   // critical 0.01
    record().treasureList[52] = 5;   // critical 0.01
    record().treasureList[73] = 50;  // critical 0.001
    record().treasureList[1] = 7;    // strength 1
    record().treasureList[3] = 3;    // strength 1
    record().treasureList[78] = 1;   // the basket: no stat
    player().Setting(false);
    // Treasures of one key are summed first and the total is applied once: 0.05 + 0.05 + 0.05 =
    // 0.15. The brackets reproduce that order for the exact comparison.
    EXPECT_EQ(player().critical, 0.0f + ((0.01f * 5 + 0.01f * 5) + 0.001f * 50));
    // Base 1, plus 7 and 3 from the two strength treasures. Row 78 is owned too and must add
    // nothing.
    EXPECT_EQ(player().statStrength, 11);
}

TEST_F(PlayerStatsTest, BooksJewelsAndCostumes) {
    record().boxKillLevel[0] = 4;
    record().boxKillLevel[47] = 6;
    record().weaponBookLevel[0] = 3;
    record().weaponBookLevel[31] = 2;
    // One jewel in the fifth place of the list: level 5 at 0.01 a level gives the 0.05 expected
    // below.
    record().jewelCount[2] = "0_0_0_0_1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0";  // critical jewel, level 5
    record().dressList.assign(record().dressList.size(), true);
    player().Setting(false);
    // The kill levels 4 and 6 are summed before the 0.01 is applied, giving 1.1. The 47 costume
    // bonuses of 0.05 then come one at a time, reaching about 3.45.
    float gold = 1.0f + 0.01f * 10;
    for (int32_t i = 0; i < 47; ++i) gold = gold + 0.05f;
    EXPECT_EQ(player().addGold, gold);
    EXPECT_EQ(player().criticalDamage, 1.8f + 0.2f * 3);
    // 0.02 from the weapon book at level 2, then 0.05 from the jewel.
    EXPECT_EQ(player().critical, (0.0f + 0.01f * 2) + 0.01f * 5);
    EXPECT_EQ(player().attackSpeed, 1.0f) << "jewels not held add nothing";
}

TEST_F(PlayerStatsTest, Dishes) {
    for (size_t d : {2, 4, 7, 8, 12, 13, 17, 26, 27, 28, 29, 30}) record().cookingList[d] = true;
    player().Setting(true);
    // The dishes add to the base of 1.5 first and the constant 0.02 comes last, for 5.02 in all;
    // the magnet follows the same order to 7.32.
    EXPECT_EQ(player().vision, ((1.5f + 1.5f) + 2.0f) + 0.02f);
    EXPECT_EQ(player().magnet, (((2.0f + 0.3f) + 3.0f) + 2.0f) + 0.02f);
    EXPECT_EQ(player().skillCount, 1);
    // 5.5 + 2, which shows only because this is an init Setting.
    EXPECT_EQ(player().moveSpeed, 7.5f);
    EXPECT_EQ(player().maxHealth, 4);
    EXPECT_TRUE(player().isPortalDir && player().isTreasureDir);
    EXPECT_TRUE(player().isSlowResist && player().isPowerMagnet && player().isShinyTunnel);
    EXPECT_EQ(player().bringP, 20.0f);
}

TEST_F(PlayerStatsTest, JobLevelsAddStatsThenSkills) {
    gm_->SaveJobIndex(1);
    // Job 1 takes its level from stat[14] and job 3, further down, from stat[16].
    record().stat[14] = 3;
    player().Setting(false);
    EXPECT_EQ(player().critical, 0.06f);
    EXPECT_EQ(player().criticalDamage, 1.8f);
    EXPECT_TRUE(player().isJob1Skill1);
    // Job skills open by level: at 3 the first is on and the second is not, at 10 all four are.
    EXPECT_FALSE(player().isJob1Skill2);

    record().stat[14] = 10;
    player().Setting(false);
    // Written as the float that the single additions end in, which differs from 0.09f in its last
    // digits.
    EXPECT_EQ(player().critical, 0.08999999612569809f);
    EXPECT_EQ(player().criticalDamage, 2.25f);
    EXPECT_TRUE(player().isJob1Skill1 && player().isJob1Skill2 && player().isJob1Skill3 &&
                player().isJob1Skill4);
    EXPECT_EQ(player().jobEffectColor, (engine::Color{1, 1, 0, 1}));

    // Job 3's last level is speed and magnet; its first skill widens the skill range.
    gm_->SaveJobIndex(3);
    record().stat[16] = 10;
    // An init Setting, because this job's last level raises the moving speed: 5.5 + 3 = 8.5. The
    // magnet goes from 2.02 to 6.02.
    player().Setting(true);
    EXPECT_FALSE(player().isJob1Skill1) << "the other job's flags are cleared";
    EXPECT_TRUE(player().isJob3Skill1 && player().isJob3Skill2 && player().isJob3Skill3);
    EXPECT_EQ(player().skillRange, 1.6000001430511475f);
    EXPECT_EQ(player().cooltime, 0.9100000858306885f);
    EXPECT_EQ(player().moveSpeed, 8.5f);
    EXPECT_EQ(player().magnet, 6.02f);
    EXPECT_EQ(player().jobEffectColor, (engine::Color{0, 0, 1, 1}));

    gm_->SaveJobIndex(0);
    // Without a job the trained levels in stat[14] and stat[16] are still in the record but no
    // longer count.
    player().Setting(false);
    EXPECT_EQ(player().skillRange, 1.0f) << "no job, no job stats";
}

TEST_F(PlayerStatsTest, WeaponKindsRaiseTheirStat) {
    record().treasureList[13] = 10;  // skillChance 0.1
    Wear("000000000100100201");      // weapon 2, kind 1
    player().Setting(false);
    EXPECT_EQ(player().skillChance, 1.1349999904632568f);
    // Kind 4 on job 3's cool-down: (0.91 - 1) x 0.2 more.
    gm_->SaveJobIndex(3);
    // Level 9 will do: the cool-down is already 0.91 there, as the tenth level brings speed and
    // magnet. 0.91 - 0.09 x 0.2 = 0.892.
    record().stat[16] = 9;
    Wear("000000000100102301");
    player().Setting(false);
    EXPECT_EQ(player().cooltime, 0.8920000791549683f);
}

TEST_F(PlayerStatsTest, SecondTrainingAndJobStat) {
    // Stats 18 to 22 train the five skill categories at 0.002 a level, so 50 levels make 1.1.
    for (size_t s = 18; s <= 22; ++s) record().stat[s] = 50;
    record().stat[23] = 5;
    record().stat[10] = 100;
    player().Setting(false);
    for (int32_t c = 1; c <= 5; ++c)
        EXPECT_EQ(player().GetSkillCategoryPerDamage(c), 1.0f * 1.1f) << c;
    EXPECT_EQ(player().perBasicDamage2, 1.2f);
    EXPECT_EQ(player().perMaxDamage, 1.2f);
    // Categories outside 1 to 5 get the neutral factor 1, so a caller can multiply by the result
    // without checking the range.
    EXPECT_EQ(player().GetSkillCategoryPerDamage(0), 1.0f);
    EXPECT_EQ(player().GetSkillCategoryPerDamage(6), 1.0f);
}

TEST_F(PlayerStatsTest, DamageTurnsIntoStacksAtTenToTheThirteen) {
    // A stack stands for 10^12 damage. Below 10^13 the damage is a plain number; from there on the
    // field holds the count of stacks and isStackDamage says so. Code that reads damage has to
    // look at both.
    struct Case {
        int32_t perStrengthLevel;
        int64_t damage;
        bool isStack;
    };
    // Strength 10,000,000 gives p = 0.1 x perStrength in float.
    const std::vector<Case> cases = {
        {99'999'800, 9'999'989'342'208, false},  // p = 99999.9: just below
        {99'999'900, 10, true},                  // p = 100000: 10^13 is ten stacks
        {200'000'000, 20, true},                 // p = 200000.1
    };
    // The base 1 makes this exactly 10,000,000.
    record().stat[0] = 9'999'999;
    for (const Case& c : cases) {
        record().stat[3] = c.perStrengthLevel;
        player().Setting(false);
        EXPECT_EQ(player().damage, c.damage) << c.perStrengthLevel;
        EXPECT_EQ(player().isStackDamage, c.isStack) << c.perStrengthLevel;
    }
}

TEST_F(PlayerStatsTest, TheTrainingRoomQuartersTheAttackSpeed) {
    player().Setting(true);
    const float elsewhere = player().attackSpeed;
    gm_->curArea = EnumArea::TRAININGROOM;
    player().Setting(true);
    // The quarter is taken after the lower bound of 1.0 has been applied; bounded afterwards, the
    // result would be lifted back to 1.0.
    EXPECT_EQ(player().attackSpeed, elsewhere * 0.25f);
    EXPECT_LT(player().attackSpeed, 1.0f);
}

TEST_F(PlayerStatsTest, DirectionArrowsShowOnlyOnAStage) {
    engine::Node& portal = scene_.CreateNode("PortalDir");
    engine::Node& treasure = scene_.CreateNode("TreasureDir");
    // The arrows are optional nodes of the character, so the test supplies its own and watches
    // whether Setting switches them on.
    player().portalDirSpr = &portal;
    player().treasureDirSpr = &treasure;
    record().cookingList[7] = true;
    player().Setting(true);
    // The dish is owned, but outside a stage there is nothing to point at, so the arrow stays
    // hidden until curArea changes and Setting runs again.
    EXPECT_FALSE(portal.activeSelf());
    gm_->curArea = EnumArea::STAGE;
    player().Setting(true);
    EXPECT_TRUE(portal.activeSelf());
    EXPECT_FALSE(treasure.activeSelf()) << "no banana dish";
}

TEST_F(PlayerStatsTest, TheDarknessFollowsTheVisionAndTheHitFlashEnds) {
    CanvasManager* canvas = CanvasManager::instance;
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->fieldOfView, nullptr);
    // Both nodes are switched on first; the flash has to be visible for its switching off to prove
    // anything.
    canvas->fieldOfView->SetActive(true);
    canvas->hitScreenImg->node().SetActive(true);
    record().cookingList[28] = true;  // vision + 2
    player().Setting(false);
    // Vision is 1.5 + 2 + 0.02 = 3.52 here, so the visible area is scaled to about 2.75 by 2.46.
    EXPECT_EQ(canvas->fieldOfViewScale.x, player().vision * 0.78f);
    EXPECT_EQ(canvas->fieldOfViewScale.y, player().vision * 0.7f);
    EXPECT_FALSE(canvas->hitScreenImg->node().activeSelf());
}

TEST_F(PlayerStatsTest, StrengthAbove149CompletesItsTutorialTask) {
    ASSERT_NE(Tutorial::instance, nullptr);
    gm_->SaveTutorial(Tutorial::STRENGTH_150);
    // The task goes by the trained stat[0], not by the strength with its base of 1: at 149 that
    // strength is already 150, yet the task stays open.
    record().stat[0] = 149;
    player().Setting(false);
    EXPECT_FALSE(Tutorial::instance->isSuccessShown());
    record().stat[0] = 150;
    player().Setting(false);
    EXPECT_TRUE(Tutorial::instance->isSuccessShown());
}

TEST_F(PlayerStatsTest, TheRigShowsTheWornWeaponAndCostumes) {
    ASSERT_NE(player().characterRig, nullptr);
    const CharacterRig& rig = *player().characterRig;
    Wear("000000000100102301");
    record().wearDressList = {5, 24};
    player().Setting(false);
    EXPECT_EQ(CharacterRig::Shown(rig.weapon[0]), "Sprite/Equip/Weapon23");
    EXPECT_EQ(CharacterRig::Shown(rig.hair[1]), "Sprite/Dress/Helmet4");
    EXPECT_EQ(CharacterRig::Shown(rig.cloth[0]), "Sprite/Dress/Cloth2_0");
    // Nothing worn, and a costume row the table does not have: empty layers.
    record().weaponList = {"000000000100102300"};
    // 99 is past the end of the costume table and -1 before its start; both must clear the layer,
    // so that no sprite of the previous Setting remains.
    record().wearDressList = {99, -1};
    player().Setting(false);
    EXPECT_EQ(CharacterRig::Shown(rig.weapon[0]), "");
    EXPECT_EQ(CharacterRig::Shown(rig.hair[1]), "");
    EXPECT_EQ(CharacterRig::Shown(rig.cloth[0]), "");
}

TEST_F(PlayerStatsTest, TheRangeRingFollowsTheAttackRange) {
    ASSERT_NE(player().attackRangSpr, nullptr);
    Wear("000000000100101501");  // weapon 15: range step 3
    player().Setting(false);
    EXPECT_EQ(player().attackRange, 3.3f);
    // The ring is scaled to the diameter less 0.2: 2 x 3.3 - 0.2 = 6.4.
    EXPECT_EQ(player().attackRangSpr->transform.scale.x, 2 * 3.3f - 0.2f);
}

TEST_F(PlayerStatsTest, TheRibsDishSpeedsUpTheSlowedJoystick) {
    ASSERT_NE(PlayerJoystick::instance, nullptr);
    const float slowed = PlayerJoystick::instance->slowSpeed;
    player().Setting(false);
    // Without the dish Setting must leave the joystick's own value in place.
    EXPECT_EQ(PlayerJoystick::instance->slowSpeed, slowed);
    record().cookingList[26] = true;
    player().Setting(false);
    EXPECT_EQ(PlayerJoystick::instance->slowSpeed, 0.0065f);
}

TEST_F(PlayerStatsTest, ADamagedRecordReadsAsNothingOwned) {
    // Shortened and emptied lists: every index that Setting uses must be checked against the size,
    // and a missing entry counts as level 0 or not owned.
    record().stat.resize(5);
    record().cookingList.clear();
    record().treasureList.resize(3);
    record().jewelCount = {"x_y", ""};
    record().armedCustom.clear();
    // A job is chosen although the five remaining stats hold no level for it, so its first skill
    // must stay off.
    gm_->SaveJobIndex(2);
    // Worn, but of a weapon row the table does not have: its steps count as the lowest.
    record().weaponList = {"garbage-code-0", "999999999999999991"};
    player().Setting(true);
    // The same 1.05 and 1.8 as with weapon 23, whose speed and range steps are both 1.
    EXPECT_EQ(player().attackSpeed, 1.05f);
    EXPECT_EQ(player().attackRange, 1.8f);
    EXPECT_EQ(player().perStrength, 1.0f);
    EXPECT_EQ(player().skillCount, 0);
    EXPECT_EQ(player().critical, 0.0f);
    EXPECT_FALSE(player().isJob2Skill1);
}

TEST_F(PlayerStatsTest, TheDaysCheckInBuff) {
    // The buff comes from the online user data and not from the record, so a manager has to exist
    // in the scene before Setting can read it.
    FirebaseManager& online = scene_.CreateNode("FirebaseManager").AddComponent<FirebaseManager>();
    // Of these values just 3 raises the critical chance; 0 and -1 stand for days without a buff to
    // apply.
    const std::map<int32_t, float> criticalByBuff = {{0, 0.0f}, {3, 0.15f}, {4, 0.0f}, {-1, 0.0f}};
    for (const auto& [buff, critical] : criticalByBuff) {
        online.userInfo.randomBuff = buff;
        player().Setting(false);
        EXPECT_EQ(player().critical, critical) << buff;
    }
    online.userInfo.randomBuff = 1;
    player().Setting(false);
    EXPECT_EQ(player().perMaxDamage, 1.8f);
}

TEST_F(PlayerStatsTest, HitSpreadUpToPerMaxDamage) {
    player().Setting(false);
    // At a perMaxDamage of 1.0 the range has no width, so each hit must return the damage
    // unchanged.
    for (int32_t i = 0; i < 100; ++i) EXPECT_EQ(player().GetPerMaxDamage(12345), 12345);
    // 500 levels at 0.002 add 1.0, so a hit may reach twice its damage.
    record().stat[10] = 500;  // perMaxDamage 2
    player().Setting(false);
    ASSERT_EQ(player().perMaxDamage, 2.0f);
    int64_t low = INT64_MAX;
    int64_t high = 0;
    for (int32_t i = 0; i < 2000; ++i) {
        const int64_t hit = player().GetPerMaxDamage(1000);
        low = std::min(low, hit);
        high = std::max(high, hit);
    }
    EXPECT_GE(low, 1000);
    EXPECT_LE(high, 2000);
    // Hits have to come within 5 % of both ends. With evenly spread draws, 2000 tries miss such a
    // band with a chance of 0.95^2000, which is practically zero.
    EXPECT_LT(low, 1050);
    EXPECT_GT(high, 1950);
    // No damage stays no damage, however wide the spread.
    EXPECT_EQ(player().GetPerMaxDamage(0), 0);
}

}  // namespace
}  // namespace game
