#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/combat/Box.h"
#include "game/combat/SkillObject.h"
#include "tests/game/combat/WorldFixture.h"

namespace game {
namespace {

class SkillObjectTest : public WorldFixture {
protected:
    void SetUp() override {
        EmptyStage();
        PlaceCharacter({0, -10, 0});
    }

    SkillObject& Wear(int32_t row, int32_t level = 0) {
        record().wearSkill1 = row;
        record().skillList[static_cast<size_t>(row)] = level;
        player().SpawnSkillObject();
        return *player().skillObjectList.back();
    }
    Box& ToughBox(engine::Vec3 pos) {
        Box* box = pool().SpawnBox(BoxName::BOX, pos, 4);
        box->maxHealth = box->curHealth = int64_t{1} << 50;
        player().targetList.push_back(box);
        return *box;
    }
    int64_t Taken(const Box& box) { return (int64_t{1} << 50) - box.curHealth; }
};

TEST_F(SkillObjectTest, SettingTurnsTheRowAndTheStatsIntoNumbers) {
    player().cooltime = 0.5f;
    player().skillRange = 2;
    player().skillCount = 2;
    player().skillChance = 1.5f;
    player().damage = 1000;
    player().perSkillDamage = 2;
    SkillObject& skill = Wear(1, 10);  // "낙뢰": cooldown 4, range 3, count 1, damage 8 + 0.8 a level
    EXPECT_EQ(skill.cooltime, 2.0f);
    EXPECT_EQ(skill.range, 6.0f);
    EXPECT_EQ(skill.count, 3);
    EXPECT_EQ(skill.damage1, static_cast<int64_t>((8.0f + 0.8f * 10) * 1000.0f * 2.0f * 1.0f));
    EXPECT_EQ(skill.damage2, 0);
    player().damage = 10;
    skill.DamageSetting();
    EXPECT_EQ(skill.damage1, static_cast<int64_t>((8.0f + 0.8f * 10) * 10.0f * 2.0f));
}

TEST_F(SkillObjectTest, ATimedSkillStrikesEveryScaledCooldown) {
    player().cooltime = 0.5f;
    ToughBox({1, -10, 0});
    Wear(6);  // "냉각파동": every 8 s
    Run(3.9f);
    EXPECT_EQ(Played(23), 0);
    Run(0.2f);
    EXPECT_EQ(Played(23), 1);
    Run(4.0f);
    EXPECT_EQ(Played(23), 2);
}

TEST_F(SkillObjectTest, TheIceWavePlaysEvenWithNothingInRange) {
    Wear(6);
    Run(8.1f);
    EXPECT_EQ(Played(23), 1);
}

TEST_F(SkillObjectTest, TheThirdJobShortensSomeWaits) {
    player().isJob3Skill2 = true;
    Wear(6);
    Run(40);
    // Without the passive 5 waves in 40 s; with it some waits are 0.2 s.
    EXPECT_GT(Played(23), 5);
}

TEST_F(SkillObjectTest, FrictionKeepsPollingQuietlyWithoutATarget) {
    Wear(0);
    Run(5);
    EXPECT_EQ(Played(18), 0);
    Box& box = ToughBox({1, -10, 0});
    Run(0.55f);
    EXPECT_EQ(Played(18), 1);
    Run(0.7f);
    // Three pulses of one amount.
    EXPECT_EQ(Taken(box) % 3, 0);
    EXPECT_GT(Taken(box), 0);
}

TEST_F(SkillObjectTest, RapidStrikesGrowOnTheSameTargetUpToSixTimes) {
    Box& box = ToughBox({1, -10, 0});
    SkillObject& skill = Wear(4);
    const int64_t amount = skill.damage1;
    ASSERT_GT(amount, 0);
    Run(0.81f);
    EXPECT_EQ(Taken(box), amount);
    Run(0.8f);
    EXPECT_EQ(Taken(box), amount + static_cast<int64_t>(static_cast<float>(amount) * 1.05f));
    Run(0.8f * 99);
    const int64_t before = Taken(box);
    Run(0.8f);
    EXPECT_EQ(Taken(box) - before, static_cast<int64_t>(static_cast<float>(amount) * 6.0f));
    // A new nearest target starts again at the plain amount.
    Box& other = ToughBox({0.5f, -10, 0});
    Run(0.8f);
    EXPECT_EQ(Taken(other), amount);
}

TEST_F(SkillObjectTest, TheBlessingMakesEachCountedHitStartAnImmortality) {
    Wear(12, 0);  // 3 s
    player().maxHealth = player().curHealth = 10;
    player().AnyDamage(1, false, false, false);
    EXPECT_TRUE(player().isImmortal);
    EXPECT_EQ(Played(42), 1);
    Run(1);
    player().AnyDamage(1, false, false, false);  // ignored, so no new immortality
    EXPECT_EQ(player().curHealth, 9);
    EXPECT_EQ(Played(42), 1);
    Run(2.1f);
    EXPECT_FALSE(player().isImmortal);
}

TEST_F(SkillObjectTest, WithoutTheFirstJobNoSkillStrikeIsCritical) {
    player().critical = 1;
    SkillObject& skill = Wear(6);
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(skill.GetFinalDamage(100), 100);
        EXPECT_FALSE(skill.curIsCri);
        EXPECT_FALSE(skill.CurIsCriUp);
    }
}

TEST_F(SkillObjectTest, TheFirstJobsSecondSkillLetsSkillsCrit) {
    player().critical = 1;
    player().criticalDamage = 2;
    player().isJob1Skill2 = true;
    SkillObject& skill = Wear(6);
    EXPECT_EQ(skill.GetFinalDamage(100), 200);
    EXPECT_TRUE(skill.curIsCri);
    EXPECT_FALSE(skill.CurIsCriUp);
}

TEST_F(SkillObjectTest, BothSkillsOfTheFirstJobBoostSomeStrikes) {
    player().isJob1Skill1 = true;
    player().isJob1Skill2 = true;
    SkillObject& skill = Wear(6);
    int32_t boosted = 0;
    for (int32_t i = 0; i < 200; ++i) {
        int64_t d = skill.GetFinalDamage(100);
        EXPECT_EQ(d, skill.CurIsCriUp ? 300 : 100);
        boosted += skill.CurIsCriUp ? 1 : 0;
    }
    EXPECT_GT(boosted, 30);
    EXPECT_LT(boosted, 100);
}

TEST_F(SkillObjectTest, TheLobbyRemovesTheSkillsWithTheirParticlesAndListeners) {
    ToughBox({1, -10, 0});
    Wear(2);
    Wear(5);
    ASSERT_FALSE(player().OnAttack.Empty());
    player().DestorySkillObject();
    scene_.Tick(0);
    EXPECT_TRUE(player().skillObjectList.empty());
    EXPECT_TRUE(player().OnAttack.Empty());
    EXPECT_EQ(scene_.FindByName("SkillObject5"), nullptr);
    EXPECT_EQ(scene_.FindByName("Skill5"), nullptr);
}

TEST_F(SkillObjectTest, TheOrbitShowsEvenWithEffectsOffAndBurnsWhatItTouches) {
    pool().isEffectT = false;
    Box& box = ToughBox({2, -10, 0});
    SkillObject& skill = Wear(5);  // two fire balls 2 units out
    EXPECT_EQ(skill.skillEffectList.size(), 2u);
    Run(6);
    EXPECT_GT(Taken(box), 0);
}

TEST_F(SkillObjectTest, OtherSkillsShowNothingWithEffectsOffButStillHit) {
    pool().isEffectT = false;
    Box& box = ToughBox({1, -10, 0});
    SkillObject& skill = Wear(6);
    Run(8.1f);
    EXPECT_TRUE(skill.skillEffectList.empty());
    EXPECT_GT(Taken(box), 0);
}

TEST_F(SkillObjectTest, SwiftBootsEndStunAndSlowOnTheirCooldown) {
    Wear(9);
    player().AnyStun(100);
    player().AnySlow(100);
    Run(7.1f);
    EXPECT_FALSE(player().isStun);
    EXPECT_FALSE(player().isSlow);
    EXPECT_EQ(Played(31), 1);
}

}  // namespace
}  // namespace game
