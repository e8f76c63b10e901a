/*
 * Checks the route search on a walled field: a route passes through the one gap, a priced cell is
 * crossed or avoided depending on its price, and a closed wall leaves no route. The fixture places
 * wall pieces as scene nodes with colliders, then has the field read the physics world into cells.
 * The searches work on that reading, so the test that adds a wall piece later reads again before
 * it searches. A search takes a start position, a goal test and a price function for cells, and
 * answers an optional list of positions.
 */
#include "balance/FieldPath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneLayout.h"

namespace balance {
namespace {

// A field centred on the origin, split by a wall along y = 0 with one gap at x = 5.
class FieldPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The wall has to span the width of the field: a free column at either end would give a
        // way round and break the test that expects no way.
        for (int x = -22; x <= 22; ++x) {
            if (x != 5) Solid({static_cast<float>(x), 0, 0});
        }
        field_.Read(scene_.physics(), {0, 0, 0});
    }

    void Solid(engine::Vec3 at) {
        engine::Node& n = scene_.CreateNode("solid");
        n.layer = game::SceneLayout::kFieldLayer;
        n.transform.position = at;
        n.AddComponent<engine::BoxCollider>().size = {1, 1};
    }

    static bool Neighbours(engine::Vec3 a, engine::Vec3 b) {
        // The sum of both distances is 1 for a side step such as (0,-5) to (1,-5) and 2 for a
        // diagonal one, so diagonals fail. The exact comparison holds because the positions lie on
        // whole numbers.
        return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) == 1.0f;
    }

    engine::Scene scene_;
    FieldPath field_;
};

TEST_F(FieldPathTest, TheWayGoesThroughTheGapOverFreeCellsOneStepAtATime) {
    const FieldPath::Cell goal = field_.CellOf({0, 5, 0});
    auto way = field_.Find(
        {0, -5, 0},
        [goal](FieldPath::Cell c) { return c.row == goal.row && c.column == goal.column; },
        field_.FreeCells());
    ASSERT_TRUE(way);
    ASSERT_FALSE(way->empty());
    // The start itself is not part of the list: its first entry is already one step away.
    EXPECT_TRUE(Neighbours({0, -5, 0}, way->front()));
    for (size_t i = 1; i < way->size(); ++i) EXPECT_TRUE(Neighbours((*way)[i - 1], (*way)[i]));
    for (engine::Vec3 at : *way) EXPECT_FALSE(field_.Taken(field_.CellOf(at)));
    EXPECT_EQ(way->back().x, 0);
    EXPECT_EQ(way->back().y, 5);
    // Five across to the gap and back, ten up.
    EXPECT_EQ(way->size(), 20u);
}

TEST_F(FieldPathTest, ACellThatMayBeEnteredAtACostIsCrossedWhenCheaperThanTheWayRound) {
    const FieldPath::Cell goal = field_.CellOf({0, 5, 0});
    const FieldPath::Cell door = field_.CellOf({0, 0, 0});
    const auto isGoal = [goal](FieldPath::Cell c) {
        return c.row == goal.row && c.column == goal.column;
    };
    // A negative price closes a cell and 1 is an ordinary step. The door is a wall cell, so it has
    // to be matched before the Taken test or it would be closed like the rest of the wall.
    const auto throughTheDoor = [this, door](int32_t price) {
        return [this, door, price](FieldPath::Cell c) -> int32_t {
            if (c.row == door.row && c.column == door.column) return price;
            return field_.Taken(c) ? -1 : 1;
        };
    };
    // Straight on takes ten steps, one of them through the door: 9 + 6 = 15, cheaper than the 20
    // steps through the gap. At a price of 50 the same way costs 59, so the gap wins.
    auto way = field_.Find({0, -5, 0}, isGoal, throughTheDoor(6));
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 10u);
    way = field_.Find({0, -5, 0}, isGoal, throughTheDoor(50));
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 20u);
}

TEST_F(FieldPathTest, NoWayWhenTheGoalIsWalledOffAndNoStepWhenAlreadyThere) {
    Solid({5, 0, 0});
    field_.Read(scene_.physics(), {0, 0, 0});
    const FieldPath::Cell goal = field_.CellOf({0, 5, 0});
    const auto isGoal = [goal](FieldPath::Cell c) {
        return c.row == goal.row && c.column == goal.column;
    };
    EXPECT_FALSE(field_.Find({0, -5, 0}, isGoal, field_.FreeCells()));
    // The start lies off centre but inside the goal's cell. The answer then holds an empty list,
    // which differs from the missing answer for a goal that cannot be reached.
    auto here = field_.Find({0.2f, 5.1f, 0}, isGoal, field_.FreeCells());
    ASSERT_TRUE(here);
    EXPECT_TRUE(here->empty());
}

}  // namespace
}  // namespace balance
