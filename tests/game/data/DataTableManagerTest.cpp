/*
 * Checks the life of the single DataTableManager: creating it fills the tables and sets the static
 * instance, a second copy steps aside, and destroying the first makes room for another. The static
 * instance is the state these tests share, so it has to be null again once a scene is gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/data/DataTableManager.h"
#include "tests/game/data/TableRowPrinters.h"

namespace game {
namespace {

class DataTableManagerTest : public ::testing::Test {
  protected:
    // The template must be registered before Make can instantiate it by path.
    DataTableManagerTest() { RegisterDataTableTemplates(scene.templates()); }

    // The returned component belongs to the scene, so the reference must not be used once its node
    // is gone.
    DataTableManager& Make() {
        return *scene.Instantiate("Prefabs/DataTableManager").GetComponent<DataTableManager>();
    }

    engine::Scene scene;
};

TEST_F(DataTableManagerTest, CreationBuildsEveryTableIntoItsField) {
    DataTableManager& tables = Make();
    ASSERT_EQ(DataTableManager::instance, &tables);
    EXPECT_EQ(tables.weaponDT, MakeWeaponTable());
    EXPECT_EQ(tables.necklaceDT, MakeNecklaceTable());
    EXPECT_EQ(tables.etcDT, MakeEtcTable());
    EXPECT_EQ(tables.skillDT, MakeSkillTable());
    EXPECT_EQ(tables.treasureDT, MakeTreasureTable());
    EXPECT_EQ(tables.cookingDT, MakeCookingTable());
    EXPECT_EQ(tables.dressDT, MakeDressTable());
    EXPECT_EQ(tables.checkInBuffDT, MakeCheckInBuffTable());
    EXPECT_EQ(tables.jobDT, MakeJobTable());
    EXPECT_EQ(tables.jewelDT, MakeJewelTable());
}

TEST_F(DataTableManagerTest, SecondCopyRemovesItsOwnNode) {
    DataTableManager& first = Make();
    DataTableManager& second = Make();
    EXPECT_EQ(DataTableManager::instance, &first);
    // The copy is marked destroyed as soon as it is created and has loaded no tables. It is
    // examined before Tick, since the scene may remove it then.
    EXPECT_TRUE(second.node().destroyed());
    EXPECT_FALSE(first.node().destroyed());
    EXPECT_TRUE(second.weaponDT.empty());
    scene.Tick(1 / 60.f);
    EXPECT_EQ(DataTableManager::instance, &first);
}

TEST_F(DataTableManagerTest, ReplacementAfterTheFirstIsDestroyedTakesOver) {
    Make().node().Destroy();
    // Destroy is followed by a frame before the instance is expected to be null.
    scene.Tick(1 / 60.f);
    EXPECT_EQ(DataTableManager::instance, nullptr);
    DataTableManager& next = Make();
    EXPECT_EQ(DataTableManager::instance, &next);
    EXPECT_EQ(next.skillDT.size(), 14u);
}

TEST(DataTableManagerScenes, EachSceneStartsWithoutAnInstance) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The scene is local to the loop body, so it ends with each pass. The second pass would
        // find a leftover instance if that end did not clear it.
        engine::Scene scene;
        RegisterDataTableTemplates(scene.templates());
        EXPECT_EQ(DataTableManager::instance, nullptr);
        scene.Instantiate("Prefabs/DataTableManager");
        ASSERT_NE(DataTableManager::instance, nullptr);
        EXPECT_EQ(DataTableManager::instance->treasureDT.size(), 79u);
    }
    EXPECT_EQ(DataTableManager::instance, nullptr);
}

}  // namespace
}  // namespace game
