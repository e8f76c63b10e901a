// The generators of every area, over many seeds: what each fill may and may not hold, whatever
// the draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Cannon.h"
#include "game/combat/LootingGold.h"
#include "game/combat/RandomBox.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/core/SceneLayout.h"
#include "game/ui/Stage.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

constexpr int32_t kSeeds = 16;

// The test parameter goes to CombatFixture as its seed, so each test below is repeated with other
// draws and its checks have to hold for any of them.
class StageGenerationTest : public CombatFixture, public ::testing::WithParamInterface<uint32_t> {
  protected:
    StageGenerationTest() : CombatFixture(GetParam()) {}

    // Sets curRoom one short of the wanted room because MoveStage steps on to the next: for room 8
    // it starts from 7. The underground flag is written on each call, so a value from an earlier
    // call does not carry over.
    void EnterRoom(int32_t stage, int32_t room, bool underground = false) {
        Stage::instance->isUnderground = underground;
        gm().curStage = stage;
        gm().curRoom = room - 1;
        gm().MoveStage();
    }
    engine::Vec3 Center() { return gm().pointArr[SceneLayout::kFieldCenterPoint]->WorldPosition(); }

    // Every field object's cell, relative to the field's centre; each cell holds one at most and
    // none lies on the wall ring, outside it or on a collider of the scene.
    std::set<std::pair<int, int>> CheckedCells(const std::string& where) {
        std::set<std::pair<int, int>> cells;
        const engine::Vec3 c = Center();
        ForEachCellObject([&](const engine::Node& n) {
            engine::Vec3 p = n.WorldPosition();
            // The cast cuts toward zero, turning the offset from the centre into a cell index. The
            // probe below takes the world position instead, because colliders are not relative to
            // the field.
            const int x = static_cast<int>(p.x - c.x), y = static_cast<int>(p.y - c.y);
            EXPECT_TRUE(cells.insert({x, y}).second) << where << ": two in " << x << "," << y;
            // Cells -21 to 21 are allowed on each axis, 43 in a row, which is where the bound of
            // 43 * 43 further down comes from.
            EXPECT_LT(std::abs(x), 22) << where << ": " << x << "," << y;
            EXPECT_LT(std::abs(y), 22) << where << ": " << x << "," << y;
            EXPECT_EQ(scene_.physics().Probe(p.x, p.y, SceneLayout::kProbeMask), nullptr)
                << where << ": on an obstacle at " << x << "," << y;
        });
        EXPECT_LE(cells.size(), 43u * 43u) << where;
        return cells;
    }
};

// The floors stand on both sides of each threshold checked below: 1 and 2 for traps, 2 and 3 for
// turrets, 3 and 4 for cannons, 9 and 10 for waffles.
TEST_P(StageGenerationTest, StageRoomsKeepTheirRules) {
    for (int32_t stage : {1, 2, 3, 4, 9, 10, 12}) {
        for (int32_t room : {1, 5, 8}) {
            EnterRoom(stage, room);
            const std::string where =
                "floor " + std::to_string(stage) + " room " + std::to_string(room);
            CheckedCells(where);
            // Hazards arrive floor by floor, waffles from floor 10, with their settings.
            EXPECT_TRUE(stage >= 2 || ActiveOf(pool().trapList).empty()) << where;
            // Reads as an implication: below floor 3 the list must be empty, while from floor 3 on
            // any number passes, because a draw may place none.
            EXPECT_TRUE(stage >= 3 || ActiveOf(pool().turretList).empty()) << where;
            EXPECT_TRUE(stage >= 4 || ActiveOf(pool().cannonList).empty()) << where;
            EXPECT_TRUE(stage >= 10 || ActiveOf(pool().boxWaffleList).empty()) << where;
            for (Turret* t : ActiveOf(pool().turretList)) {
                EXPECT_FALSE(t->isPlayerTargetDir);
                EXPECT_EQ(t->fireTime, 3);
                EXPECT_TRUE(t->angle == 0 || t->angle == 90 || t->angle == 180 || t->angle == 270)
                    << t->angle;
            }
            for (Cannon* c : ActiveOf(pool().cannonList)) {
                EXPECT_EQ(c->fireTime, 10);
                EXPECT_EQ(c->attackRange, 8);
            }
            // Box levels belong to the floor; chests are of level 1 or 3.
            size_t chests = 0;
            for (Box* b : ActiveOf(pool().boxList)) {
                if (b->boxName == BoxName::TREASURE) {
                    ++chests;
                    EXPECT_TRUE(b->level == 1 || b->level == 3) << where << ": chest " << b->level;
                } else {
                    // Each floor owns four levels, the last being four times its number: floor 1
                    // has 1 to 4, floor 3 has 9 to 12, floor 12 has 45 to 48. Chests are left out
                    // of this rule.
                    EXPECT_GE(b->level, 4 * stage - 3) << where;
                    EXPECT_LE(b->level, 4 * stage) << where;
                }
            }
            // What can be hit is listed; chests and gold boxes also for the treasure arrow.
            EXPECT_EQ(player().targetList.size(), ActiveOf(pool().boxList).size() +
                                                      ActiveOf(pool().boxMoneyList).size() +
                                                      ActiveOf(pool().boxWaffleList).size())
                << where;
            EXPECT_EQ(player().treasureList.size(), chests + ActiveOf(pool().boxMoneyList).size())
                << where;
            // Of the three rooms tried, only room 8 must leave the portal to the next one switched
            // off.
            EXPECT_EQ(gm().nextStagePortal->activeSelf(), room < 8) << where;
        }
    }
}

TEST_P(StageGenerationTest, TheBombDishLeavesBombCellsEmptyAndTheTunnelDishMarksTunnels) {
    // Both dishes are set before the first room is entered, so all three fills are made under
    // their effect.
    record().cookingList[33] = true;
    record().cookingList[29] = true;
    for (int32_t i = 0; i < 3; ++i) {
        EnterRoom(3, 8);
        CheckedCells("with dishes");
        EXPECT_TRUE(ActiveOf(pool().boomList).empty());
        size_t chests = 0;
        for (Box* b : ActiveOf(pool().boxList)) chests += b->boxName == BoxName::TREASURE ? 1 : 0;
        // Tunnels now count as treasure too. In the test of the plain rooms the same sum has only
        // chests and gold boxes.
        EXPECT_EQ(player().treasureList.size(), chests + ActiveOf(pool().boxMoneyList).size() +
                                                    ActiveOf(pool().tunnelList).size());
    }
}

TEST_P(StageGenerationTest, UndergroundRoomsHoldOnlyBoxesBlocksAndHazards) {
    for (int32_t stage : {1, 4, 12}) {
        EnterRoom(stage, 8, true);
        const std::string where = "underground floor " + std::to_string(stage);
        CheckedCells(where);
        EXPECT_TRUE(ActiveOf(pool().boomList).empty()) << where;
        EXPECT_TRUE(ActiveOf(pool().boxMoneyList).empty()) << where;
        EXPECT_TRUE(ActiveOf(pool().boxWaffleList).empty()) << where;
        EXPECT_TRUE(ActiveOf(pool().tunnelList).empty()) << where;
        EXPECT_TRUE(player().treasureList.empty()) << where;
        // No chest may appear here, which fits the empty treasure list above; with gold boxes and
        // waffles gone as well, the target list comes down to the boxes alone.
        for (Box* b : ActiveOf(pool().boxList)) EXPECT_EQ(b->boxName, BoxName::BOX) << where;
        EXPECT_TRUE(stage >= 2 || ActiveOf(pool().trapList).empty()) << where;
        EXPECT_TRUE(stage >= 4 || ActiveOf(pool().cannonList).empty()) << where;
        EXPECT_EQ(player().targetList.size(), ActiveOf(pool().boxList).size()) << where;
    }
}

TEST_P(StageGenerationTest, TheTunnelRoomHoldsOneOfItsFillings) {
    EnterRoom(5, 3);
    // Gathered over all sixty fills: one fill of 35 boxes with two different levels is enough, and
    // the test fails if none turns up.
    bool ownLevels = false;
    for (int32_t i = 0; i < 60; ++i) {
        // Clears the previous filling first, so that the counts below belong to a single one.
        gm().DisableAllObject();
        gm().SpawnTunnelBox();
        const std::vector<Box*> boxes = ActiveOf(pool().boxList);
        EXPECT_TRUE(ActiveOf(pool().boxWaffleList).empty());  // the waffles need their dish
        // The number of boxes tells which filling was drawn: 35 ordinary boxes, 3 chests, or no
        // box and one random box instead.
        if (boxes.size() == 35) {
            std::set<int32_t> levels;
            for (Box* b : boxes) {
                EXPECT_EQ(b->boxName, BoxName::BOX);
                // The levels of floor 5, entered above: 4 * 5 - 3 = 17 up to 4 * 5 = 20.
                EXPECT_GE(b->level, 17);
                EXPECT_LE(b->level, 20);
                levels.insert(b->level);
            }
            ownLevels |= levels.size() > 1;
        } else if (boxes.size() == 3) {
            for (Box* b : boxes) {
                EXPECT_EQ(b->boxName, BoxName::TREASURE);
                EXPECT_EQ(b->level, 1);
            }
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(ActiveOf(pool().randomBoxList).size(), 1u);
        }
        // Both lists must hold the same targets in the same order, whichever filling was drawn.
        EXPECT_EQ(gm().tunnelTargetList, player().targetList);
    }
    EXPECT_TRUE(ownLevels) << "the ordinary boxes each draw a level";

    record().cookingList[35] = true;
    for (int32_t i = 0; i < 60; ++i) {
        gm().DisableAllObject();
        gm().SpawnTunnelBox();
        const std::vector<BoxWaffle*> waffles = ActiveOf(pool().boxWaffleList);
        // The dish only makes waffles possible, so fills that drew something else are passed over.
        if (waffles.empty()) continue;
        // Fatal on a mismatch, because the next lines index three elements. The three share one
        // level, unlike the ordinary boxes, which draw their own.
        ASSERT_EQ(waffles.size(), 3u);
        EXPECT_EQ(waffles[0]->level, waffles[1]->level);
        EXPECT_EQ(waffles[1]->level, waffles[2]->level);
        EXPECT_TRUE(ActiveOf(pool().randomBoxList).empty());
    }
}

TEST_P(StageGenerationTest, TheCaveHoldsSixtyFourBoxesAndTenChests) {
    gm().MoveDungeonA();
    int32_t boxes = 0, columnChests = 0, pointChests = 0;
    const engine::Vec3 top = gm().pointArr[SceneLayout::kCaveColumnPoint]->WorldPosition();
    for (Box* b : ActiveOf(pool().boxList)) {
        const engine::Vec3 p = b->node().WorldPosition();
        if (b->boxName == BoxName::BOX) {
            // A chest belongs to the column if it has exactly the column point's x and lies less
            // than 70 below it, the point's own height included. Any other chest counts as a point
            // chest.
            ++boxes;
        } else if (p.x == top.x && p.y <= top.y && p.y > top.y - 70) {
            ++columnChests;
            EXPECT_EQ(b->level, 2);
        } else {
            ++pointChests;
            EXPECT_TRUE(b->level == 2 || b->level == 3) << b->level;
        }
    }
    EXPECT_EQ(boxes, 64);
    EXPECT_EQ(columnChests, 6);
    EXPECT_EQ(pointChests, 4);
    // All of them can be hit: 64 boxes + 6 column chests + 4 point chests = 74.
    EXPECT_EQ(player().targetList.size(), 74u);
    EXPECT_EQ(gm().curStage, 7);
}

TEST_P(StageGenerationTest, TheGoldShowerIsFifteenToNineteenPieces) {
    EnterRoom(2, 2);
    for (int32_t i = 0; i < 30; ++i) {
        // Without this the pieces of earlier showers would still be active and push the count past
        // 19.
        gm().DisableAllObject();
        gm().DropManyGold();
        const size_t pieces = ActiveOf(pool().lootingGoldList).size();
        EXPECT_GE(pieces, 15u);
        EXPECT_LE(pieces, 19u);
    }
}

// Range leaves out its end, so the seeds run from 1 to 16 and the cases are named Seed1 to Seed16.
INSTANTIATE_TEST_SUITE_P(Seeds, StageGenerationTest, ::testing::Range(1u, 1u + kSeeds),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace game
