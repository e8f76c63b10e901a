#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat/Box.h"
#include "game/combat/LootingHealth.h"
#include "game/combat/SkillObject.h"
#include "game/combat/Vec.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class SkillObjectTest : public CombatFixture {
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
    SkillObject& skill =
        Wear(1, 10);  // "낙뢰": cooldown 4, range 3, count 1, damage 8 + 0.8 a level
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

// What sets a skill off.
enum class Trigger { TIMER, ATTACK, CRITICAL, HIT_TAKEN };

struct SkillCase {
    const char* name;
    int32_t row;
    Trigger trigger;
    float runFor;
    int32_t sound;                      // played once per strike; -1: the skill has none
    int32_t strikes;                    // how many its timing allows within runFor
    std::vector<engine::Vec3> reached;  // boxes around the character its strikes hit
    std::vector<engine::Vec3> spared;   // and boxes they never touch
    int32_t hitsPerStrike = 0;          // of the first reached box; 0: not fixed
    float skillChance = 1;  // the character's factor: 10 makes every chance sure, 0 never
    float cooltime = 1;     // the character's cooldown factor
};

void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << c.name;
}

// Each skill of the table: what its row says it hits, struck as often as its timing allows. The
// character stands at the origin of the offsets, facing right, with a basic attack of one cycle a
// second where the skill listens to it.
class SkillRowTest : public SkillObjectTest, public ::testing::WithParamInterface<SkillCase> {
  protected:
    Box& CountedBox(engine::Vec3 offset) {
        Box& box = ToughBox({offset.x, offset.y - 10, 0});
        hits_.push_back(0);
        size_t i = hits_.size() - 1;
        box.OnNeverSetHealth.Add([this, i] { ++hits_[i]; });
        return box;
    }
    std::vector<int32_t> hits_;
};

TEST_P(SkillRowTest, StrikesWhatItsRowSaysAsOftenAsItsTimingAllows) {
    const SkillCase& c = GetParam();
    player().skillChance = c.skillChance;
    player().cooltime = c.cooltime;
    player().attackSpeed = 1;
    player().maxHealth = player().curHealth = 100;
    std::vector<Box*> boxes;
    for (engine::Vec3 at : c.reached) boxes.push_back(&CountedBox(at));
    for (engine::Vec3 at : c.spared) boxes.push_back(&CountedBox(at));
    int32_t cycles = 0;
    if (c.trigger == Trigger::ATTACK || c.trigger == Trigger::CRITICAL) {
        // Something for the basic attack to strike, or its cycles raise nothing.
        if (c.reached.empty() || Distance(c.reached[0], {}) >= player().attackRange)
            CountedBox({0, 1, 0});
        player().critical = c.trigger == Trigger::CRITICAL ? 1.0f : 0.0f;
        player().OnAttack.Add([&cycles] { ++cycles; });
    }
    Wear(c.row);
    if (c.trigger == Trigger::ATTACK || c.trigger == Trigger::CRITICAL) player().StartAttack();

    if (c.trigger == Trigger::HIT_TAKEN) {
        // A hit every 1.1 s, so that some fall inside an immortality and some after it.
        float now = 0;
        for (float at = 0.1f; at < c.runFor; at += 1.1f) {
            Run(at - now);
            now = at;
            player().AnyDamage(1, false, false, false);
        }
        Run(c.runFor - now);
        EXPECT_EQ(player().maxHealth - player().curHealth, c.strikes) << "hits counted";
    } else {
        Run(c.runFor);
    }

    if (c.sound >= 0) {
        EXPECT_EQ(Played(c.sound), c.strikes);
    }
    for (size_t i = 0; i < c.reached.size(); ++i) {
        EXPECT_GT(hits_[i], 0) << "box " << i << " within reach";
    }
    for (size_t i = 0; i < c.spared.size(); ++i) {
        EXPECT_EQ(hits_[c.reached.size() + i], 0) << "box " << i << " out of reach";
    }
    if (c.hitsPerStrike > 0) {
        const bool alsoBasic = Distance(c.reached[0], {}) < player().attackRange;
        EXPECT_EQ(hits_[0], c.strikes * c.hitsPerStrike + (alsoBasic ? cycles : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkillRowTest,
    ::testing::Values(
        // Every 0.5 s after the last of its three pulses 0.3 s apart, on one target within 2.
        SkillCase{
            "Row0Friction", 0, Trigger::TIMER, 5.7f, 18, 5, {{1.9f, 0, 0}}, {{2.1f, 0, 0}}, 3},
        // Every 4 s a bolt on a target within 3 and a blast of 1.5 around it.
        SkillCase{"Row1Lightning",
                  1,
                  Trigger::TIMER,
                  9,
                  19,
                  2,
                  {{2.5f, 0, 0}, {3.9f, 0, 0}},
                  {{4.1f, 0, 0}, {0, 3.5f, 0}},
                  1},
        SkillCase{"Row1LightningAtHalfTheCooldown",
                  1,
                  Trigger::TIMER,
                  6.5f,
                  19,
                  3,
                  {{2.5f, 0, 0}},
                  {},
                  1,
                  1,
                  0.5f},
        // On every attack cycle (its chance made sure), everything within 3.5.
        SkillCase{
            "Row2Draw", 2, Trigger::ATTACK, 5.5f, 20, 5, {{3.4f, 0, 0}}, {{3.6f, 0, 0}}, 1, 10},
        // A volley ahead that lasts 1.25 s, so every other cycle of one second starts one.
        SkillCase{"Row3FireWhirl",
                  3,
                  Trigger::ATTACK,
                  5.5f,
                  21,
                  3,
                  {{2, 0, 0}},
                  {{-2, 0, 0}, {0, 2.5f, 0}},
                  0,
                  10},
        // Every 0.8 s the nearest target within 1.5.
        SkillCase{"Row4RapidStrikes",
                  4,
                  Trigger::TIMER,
                  4.1f,
                  22,
                  5,
                  {{1, 0, 0}},
                  {{1.2f, 0, 0}, {0, -1.6f, 0}},
                  1},
        // Two fire balls circling 2 units out; whatever is within 1 of one burns.
        SkillCase{"Row5FireBalls",
                  5,
                  Trigger::TIMER,
                  4,
                  -1,
                  0,
                  {{2, 0, 0}, {0, -2, 0}},
                  {{3.5f, 0, 0}, {0, 0.5f, 0}}},
        // Every 8 s everything within 6.5.
        SkillCase{
            "Row6IceWave", 6, Trigger::TIMER, 16.5f, 23, 2, {{6.4f, 0, 0}}, {{6.6f, 0, 0}}, 1},
        // Every 8 s a target within 5 and everything within 2.5 of it; never chained.
        SkillCase{"Row7SnowRain",
                  7,
                  Trigger::TIMER,
                  16.5f,
                  27,
                  2,
                  {{4.9f, 0, 0}, {7.3f, 0, 0}},
                  {{7.6f, 0, 0}},
                  1,
                  0},
        // With its chance made sure, every follow-up comes a second after the last.
        SkillCase{
            "Row7SnowRainChained", 7, Trigger::TIMER, 11.5f, 27, 4, {{4.9f, 0, 0}}, {}, 1, 2.5f},
        // A second after the last of five spikes 0.2 s apart, at 1 … 5 units ahead, each 1.2 wide.
        SkillCase{"Row8IceSpikes",
                  8,
                  Trigger::TIMER,
                  5.5f,
                  28,
                  3,
                  {{5, 0, 0}},
                  {{6.3f, 0, 0}, {-1.5f, 0, 0}},
                  2},
        // Every 7 s it ends stun and slow and hits nothing.
        SkillCase{"Row9SwiftBoots", 9, Trigger::TIMER, 14.5f, 31, 2, {}, {{1, 0, 0}}},
        // Every second a quake: within 2 unless the big one within 3.5 is drawn.
        SkillCase{"Row10Aftershock",
                  10,
                  Trigger::TIMER,
                  3.5f,
                  29,
                  3,
                  {{1.9f, 0, 0}},
                  {{2.1f, 0, 0}},
                  1,
                  0},
        SkillCase{"Row10AftershockBig",
                  10,
                  Trigger::TIMER,
                  3.5f,
                  30,
                  3,
                  {{3.4f, 0, 0}},
                  {{3.6f, 0, 0}},
                  1,
                  10},
        // On a critical cycle, three volleys on the nearest target; a barrage lasts 1.3 s.
        SkillCase{"Row11Voltage", 11, Trigger::CRITICAL, 6.5f, 41, 3, {{0, 1, 0}}, {{3, 0, 0}}, 3},
        // Each hit taken outside an immortality starts one of 3 s.
        SkillCase{"Row12Blessing", 12, Trigger::HIT_TAKEN, 7, 42, 3, {}, {}},
        // Every 5 s the nearest target within 3, leaving a health piece (its chance made sure).
        SkillCase{"Row13Vines",
                  13,
                  Trigger::TIMER,
                  10.5f,
                  63,
                  2,
                  {{2.9f, 0, 0}},
                  {{0, 3.1f, 0}, {-2.95f, 0, 0}},
                  1,
                  20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillObjectTest, TheVinesLeaveAHealthPieceWithTheirChance) {
    player().skillChance = 20;
    ToughBox({2.9f, -10, 0});
    Wear(13);
    Run(10.5f);
    EXPECT_EQ(pool().lootingHealthList.ActiveCount() + static_cast<size_t>(Played(33)), 2u);
}

}  // namespace
}  // namespace game
