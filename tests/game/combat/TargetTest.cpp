/*
 * Hits and heals a Target in an otherwise empty scene and compares the health left with worked
 * numbers. Health has two parts, whole stacks of T points and a remainder, and a hit may use up
 * both. A table drives SubHealth with one test per row, and a separate test drives AddHealth. Both
 * count how often the target tells its listeners.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Target.h"

namespace game {
namespace {

constexpr int64_t T = Target::kStack;

struct HitCase {
    const char* name;
    // The target's total is stack * T + cur points.
    int64_t stack, cur;  // before
    // True makes damage a number of whole stacks, false a number of points.
    bool isStackDamage;
    int64_t damage;
    int64_t stackAfter, curAfter;
};

class TargetTest : public ::testing::TestWithParam<HitCase> {
  protected:
    Target& MakeTarget() { return scene_.CreateNode("Target").AddComponent<Target>(); }
    engine::Scene scene_;
};

TEST_P(TargetTest, SubHealthCountsStacksAndBorrows) {
    const HitCase& c = GetParam();
    Target& t = MakeTarget();
    t.healthStack = c.stack;
    t.curHealth = c.cur;
    int32_t raised = 0;
    t.OnNeverSetHealth.Add([&] { ++raised; });
    t.SubHealth(c.isStackDamage, c.damage);
    EXPECT_EQ(t.healthStack, c.stackAfter);
    EXPECT_EQ(t.curHealth, c.curAfter);
    // One hit raises the event once whatever its size, even a hit of 0 or one that kills.
    EXPECT_EQ(raised, 1);
}

// A plain hit comes off the total: 3.4 T less 2.5 T leaves 0.9 T and no stack, and T + 5 less 10
// leaves T - 5. A stack hit is weighed against the stacks alone: 2 of 2 leaves the 500 points
// standing, while 3 of 2 clears them too.
INSTANTIATE_TEST_SUITE_P(
    Hits, TargetTest,
    ::testing::Values(HitCase{"ZeroCountsAsOne", 0, 10, false, 0, 0, 9},
                      HitCase{"OneRemovesOne", 0, 10, false, 1, 0, 9},
                      HitCase{"NegativeCountsAsOne", 0, 10, false, -5, 0, 9},
                      HitCase{"PlainHitToExactlyZero", 0, 10, false, 10, 0, 0},
                      HitCase{"PlainOverkillStopsAtZero", 0, 10, false, 25, 0, 0},
                      HitCase{"LargePlainHitBorrowsAStack", 3, 4 * T / 10, false, 25 * T / 10, 0,
                              9 * T / 10},
                      HitCase{"PlainHitBelowAStackBorrows", 1, 5, false, 10, 0, T - 5},
                      HitCase{"StackHitBeyondTheStacksKills", 2, 500, true, 3, 0, 0},
                      HitCase{"StackHitToZeroStacksLeavesTheRest", 2, 500, true, 2, 0, 500},
                      HitCase{"StackHitOnAPlainTargetKills", 0, 500, true, 1, 0, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(TargetHealTest, AddHealthNeverPassesTheMaximumAndTellsTheListeners) {
    engine::Scene scene;
    Target& t = scene.CreateNode("Target").AddComponent<Target>();
    t.maxHealth = 3;
    t.curHealth = 1;
    int32_t raised = 0;
    t.OnNeverSetHealth.Add([&] { ++raised; });
    t.AddHealth(1);
    EXPECT_EQ(t.curHealth, 2);
    t.AddHealth(5);
    // 2 + 5 would be 7, so the maximum of 3 decides; the capped heal still raises the event.
    EXPECT_EQ(t.curHealth, 3);
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace game
