/*
 * Plays the boss arena's spawn routine on simulated time and compares the numbers of active
 * turrets, cannons, blocks and traps with a timetable for each grade. A case lists moments counted
 * from the start of the routine, and the test runs the scene from one to the next. Further tests
 * check that leaving the arena or starting another one ends the running routine, and where grade 1
 * puts its turrets. The character waits out of reach, so the counts change through the routine
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat/Block.h"
#include "game/combat/Cannon.h"
#include "game/combat/Trap.h"
#include "game/combat/Turret.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

struct Counts {
    size_t turrets, cannons, blocks, traps;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counts. Without it a failed comparison would print raw bytes.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{" << c.turrets << " turrets, " << c.cannons << " cannons, " << c.blocks << " blocks, "
        << c.traps << " traps}";
}

struct Step {
    float at;  // seconds after the routine started
    Counts counts;
};

struct BossCase {
    const char* name;
    int32_t grade;
    std::vector<Step> steps;
};

class BossRoutineTest : public CombatFixture, public ::testing::WithParamInterface<BossCase> {
  protected:
    void SetUp() override {
        EmptyStage(1);
        // Far from every hazard's reach, so that nothing is spent on hitting the character.
        PlaceCharacter({0, -15, 0});
    }
    Counts Now() {
        return {pool().turretList.ActiveCount(), pool().cannonList.ActiveCount(),
                pool().blockList.ActiveCount(), pool().trapList.ActiveCount()};
    }
};

TEST_P(BossRoutineTest, HazardsArriveOnTheirTimetable) {
    const BossCase& c = GetParam();
    gm().SpawnDungeonBBox(c.grade);
    float now = 0;
    for (const Step& step : c.steps) {
        // Run takes a duration, while steps hold moments, so the difference is run. Going from
        // 4.95 to 5.05 runs 0.1 s, and the steps of a case must be in rising order.
        Run(step.at - now);
        now = step.at;
        EXPECT_EQ(Now(), step.counts) << "at " << step.at << " s";
    }
    // The last step of a case must lie past the routine's final spawn, or the routine would still
    // be running here.
    EXPECT_FALSE(gm().iEnumDungeonRoutine.IsRunning());
}

// Moments sit just before or after a spawn, so a shift in timing shows. Counts add up: grade 1
// brings 7, 7, 6 and 7 turrets, giving 7, 14, 20 and 27. Grades outside 1 to 5 must follow grade
// 5's timetable.
INSTANTIATE_TEST_SUITE_P(
    Grades, BossRoutineTest,
    ::testing::Values(
        BossCase{"Grade1SidesInTurn",
                 1,
                 {{4.95f, {0, 0, 0, 0}},
                  {5.05f, {7, 0, 0, 0}},
                  {10.05f, {14, 0, 0, 0}},
                  {15.05f, {20, 0, 0, 0}},
                  {20.05f, {27, 0, 0, 0}}}},
        BossCase{"Grade2CornersAndCannons", 2, {{2.95f, {0, 0, 0, 0}}, {3.05f, {4, 6, 0, 0}}}},
        BossCase{"Grade3Sweep",
                 3,
                 {{0.01f, {4, 0, 0, 0}},
                  {12.05f, {52, 0, 0, 0}},
                  {13.05f, {54, 0, 0, 0}},
                  {14.05f, {55, 0, 0, 0}},
                  {15.55f, {60, 0, 0, 0}},
                  {15.85f, {60, 1, 0, 0}}}},
        BossCase{"Grade4",
                 4,
                 {{0.01f, {0, 0, 8, 0}},
                  {2.05f, {1, 0, 8, 0}},
                  {7.05f, {8, 0, 8, 0}},
                  {12.05f, {8, 1, 8, 0}},
                  {13.05f, {8, 2, 8, 0}}}},
        BossCase{"Grade5",
                 5,
                 {{0.01f, {0, 0, 12, 0}},
                  {1.05f, {1, 0, 12, 0}},
                  {1.45f, {3, 0, 12, 0}},
                  {1.65f, {3, 0, 12, 5}},
                  {6.65f, {10, 0, 12, 5}},
                  {11.65f, {10, 1, 12, 5}},
                  {12.9f, {10, 3, 12, 5}}}},
        BossCase{"GradeZeroRunsGrade5", 0, {{0.01f, {0, 0, 12, 0}}, {12.9f, {10, 3, 12, 5}}}},
        BossCase{"GradeSixRunsGrade5", 6, {{0.01f, {0, 0, 12, 0}}, {12.9f, {10, 3, 12, 5}}}},
        BossCase{"NegativeGradeRunsGrade5", -1, {{0.01f, {0, 0, 12, 0}}, {12.9f, {10, 3, 12, 5}}}},
        BossCase{"GradeHundredRunsGrade5", 100, {{0.01f, {0, 0, 12, 0}}, {12.9f, {10, 3, 12, 5}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test on a parameterised fixture runs once and has no parameter, so it must not call
// GetParam.
TEST_F(BossRoutineTest, TheLobbyStopsTheRoutine) {
    gm().SpawnDungeonBBox(1);
    Run(5.05f);
    gm().MoveLobby();
    EXPECT_FALSE(gm().iEnumDungeonRoutine.IsRunning());
    // Long enough to pass the spawns that grade 1 still had to come at 10, 15 and 20 s.
    Run(20);
    EXPECT_EQ(Now(), (Counts{0, 0, 0, 0}));
}

TEST_F(BossRoutineTest, ANewArenaReplacesTheRunningRoutine) {
    gm().SpawnDungeonBBox(1);
    Run(1);
    gm().SpawnDungeonBBox(4);
    Run(20);
    // Only grade 4's hazards: grade 1's turrets would have come at 5 s.
    EXPECT_EQ(Now(), (Counts{8, 2, 8, 0}));
}

TEST_F(BossRoutineTest, GradeOnePlacesEveryOtherCellOfEachSide) {
    gm().SpawnDungeonBBox(1);
    Run(20.05f);
    std::vector<std::pair<float, float>> top, bottom;
    for (Turret* t : pool().turretList.entries()) {
        // The pool also keeps entries that are switched off, and those have stale positions.
        if (!t->node().activeSelf()) continue;
        engine::Vec3 p = t->node().WorldPosition();
        if (p.y == 109) top.push_back({p.x, t->angle});
        if (p.y == 90) bottom.push_back({p.x, t->angle});
    }
    // Every second cell from 194 to 206 gives 7 turrets, and from 195 to 205 gives 6, so the two
    // rows are offset by one cell. Checking front and back also pins the order from left to right.
    ASSERT_EQ(top.size(), 7u);
    ASSERT_EQ(bottom.size(), 6u);
    EXPECT_EQ(top.front(), (std::pair<float, float>{194, 270}));
    EXPECT_EQ(top.back(), (std::pair<float, float>{206, 270}));
    EXPECT_EQ(bottom.front(), (std::pair<float, float>{195, 90}));
    EXPECT_EQ(bottom.back(), (std::pair<float, float>{205, 90}));
}

}  // namespace
}  // namespace game
