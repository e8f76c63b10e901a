/*
 * Checks how the object pool hands out, limits and takes back its copies. A spawn call activates a
 * free copy, and deactivating the node is what makes that copy available again. When nothing is
 * free the lists differ: boxes grow, while gold, floating texts and hit effects stop at their
 * stock. The tests therefore compare ActiveCount, the copies in use, with the size of entries, the
 * copies in existence. Others cover the display switches and the values given to spawned loot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/combat/Block.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/Effect.h"
#include "game/combat/FloatingDamage.h"
#include "game/combat/FloatingGold.h"
#include "game/combat/LootingCoin.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingGold.h"
#include "game/combat/LootingHealth.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class PoolManagerTest : public CombatFixture {
  protected:
    // Emptying the stage matters because many checks count active copies from zero.
    void SetUp() override { EmptyStage(); }
};

TEST_F(PoolManagerTest, EveryStockIsMadeInactive) {
    EXPECT_EQ(pool().boxList.entries().size(), 400u);
    EXPECT_EQ(pool().lootingGoldList.entries().size(), 1200u);
    EXPECT_EQ(pool().floatingDamageList.entries().size(), 100u);
    EXPECT_EQ(pool().coolSkillExplore.entries().size(), 50u);
    EXPECT_EQ(pool().boxList.ActiveCount(), 0u);
    EXPECT_EQ(pool().lootingGoldList.ActiveCount(), 0u);
}

TEST_F(PoolManagerTest, ASecondPoolRemovesItself) {
    PoolManager* first = PoolManager::instance;
    scene_.Instantiate("Prefabs/ObjectPool");
    // A tick of zero length lets the scene process the new object without moving game time on.
    scene_.Tick(0);
    EXPECT_EQ(PoolManager::instance, first);
}

TEST_F(PoolManagerTest, GoldRunsOutInsteadOfGrowing) {
    // 1,180 pieces still lie in the field; a gold box's 50 then yield only 20.
    for (int32_t i = 0; i < 1180; ++i) pool().SpawnLootingGold({0, 0, 0}, 1);
    // Only 20 of the 1,200 pieces are still free, so 30 of these 50 calls get nothing, and the
    // list must not grow to serve them.
    for (int32_t i = 0; i < 50; ++i) pool().SpawnLootingGold({0, 0, 0}, 1);
    EXPECT_EQ(pool().lootingGoldList.ActiveCount(), 1200u);
    EXPECT_EQ(pool().lootingGoldList.entries().size(), 1200u);
}

TEST_F(PoolManagerTest, AGoldBoxBreakingBesideElevenHundredEightyPiecesDropsTwenty) {
    for (int32_t i = 0; i < 1180; ++i) pool().SpawnLootingGold({0, 0, 0}, 1);
    BoxMoney* box = pool().SpawnBoxMoney({2, 2, 0}, 1);
    ASSERT_NE(box, nullptr);
    player().targetList.push_back(box);
    // 2^40 damage is meant to break the box in one hit. The check after it matters, because an
    // unbroken box would drop nothing and the loot counts would say little.
    box->AnyDamage(int64_t{1} << 40, false, false, false);
    ASSERT_FALSE(box->node().activeSelf());
    EXPECT_EQ(pool().lootingGoldList.ActiveCount(), 1200u);
    EXPECT_EQ(pool().lootingGoldList.entries().size(), 1200u);
    // The rest of its pay-out is not held back by the gold.
    EXPECT_EQ(pool().lootingEquipList.ActiveCount(), 1u);
    EXPECT_EQ(pool().lootingCoinList.ActiveCount(), 1u);
}

TEST_F(PoolManagerTest, BoxesGrowPastTheirStock) {
    // One more than the stock of 400: the last call has to create a box, where gold would have
    // been refused.
    for (int32_t i = 0; i < 401; ++i)
        ASSERT_NE(pool().SpawnBox(BoxName::BOX, {0, 0, 0}, 1), nullptr);
    EXPECT_EQ(pool().boxList.entries().size(), 401u);
    EXPECT_EQ(pool().boxList.ActiveCount(), 401u);
}

TEST_F(PoolManagerTest, AFreedCopyIsTakenBeforeANewOne) {
    Block* first = pool().SpawnBlock({1, 1, 0});
    Block* second = pool().SpawnBlock({2, 1, 0});
    // Deactivating is all it takes to free a block. The next spawn returns the same pointer, moved
    // to x = 3, while second is still active and must not be handed out again.
    first->node().SetActive(false);
    EXPECT_EQ(pool().SpawnBlock({3, 1, 0}), first);
    EXPECT_NE(pool().SpawnBlock({4, 1, 0}), second);
    EXPECT_EQ(first->node().transform.position.x, 3);
}

TEST_F(PoolManagerTest, ABoxWithoutASpriteIsHandedBackAndNotReturned) {
    // The box has to go back to the pool when no sprite matches, or failed spawns would use up
    // copies; ActiveCount staying at 0 shows that it does. The sprite path joins the box name and
    // the number, so TREASURE with 3 gives TREASURE3, while 4 has no picture.
    EXPECT_EQ(pool().SpawnBox(BoxName::BOX, {0, 0, 0}, 49), nullptr);
    EXPECT_EQ(pool().SpawnBox(BoxName::TREASURE, {0, 0, 0}, 4), nullptr);
    EXPECT_EQ(pool().boxList.ActiveCount(), 0u);
    Box* chest = pool().SpawnBox(BoxName::TREASURE, {0, 0, 0}, 3);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->boxSpr->sprite(), "Sprite/Box/TREASURE3");
}

TEST_F(PoolManagerTest, FloatingTextsFollowTheirSwitchAndRunOut) {
    // With the switch off, all three spawn calls must leave their lists untouched. Once it is on,
    // 120 requests fill the stock of 100 and the other 20 are dropped.
    pool().isFloatingT = false;
    pool().SpawnFloatingDamage({0, 0, 0}, 5, false, {1, 1, 1, 1}, 0.35f);
    pool().SpawnFloatingDodge({0, 0, 0});
    pool().SpawnFloatingGold({0, 0, 0}, 5);
    EXPECT_EQ(pool().floatingDamageList.ActiveCount(), 0u);
    EXPECT_EQ(pool().floatingGoldList.ActiveCount(), 0u);
    pool().isFloatingT = true;
    for (int32_t i = 0; i < 120; ++i)
        pool().SpawnFloatingDamage({0, 0, 0}, 5, false, {1, 1, 1, 1}, 0.35f);
    EXPECT_EQ(pool().floatingDamageList.ActiveCount(), 100u);
    EXPECT_EQ(pool().floatingDamageList.entries().size(), 100u);
}

TEST_F(PoolManagerTest, SwitchableEffectsStayHiddenWhileEffectsAreOff) {
    // The switch covers the hit, box-breaking and treasure effects. Trap and boom effects ignore
    // it and appear anyway.
    pool().isEffectT = false;
    pool().SpawnHitEffect({0, 0, 0});
    pool().SpawnDestroyBoxEffect({0, 0, 0});
    pool().SpawnAddTreasureEffect({0, 0, 0});
    pool().SpawnTrapEffect({0, 0, 0});
    pool().SpawnDestroyBoomEffect({0, 0, 0});
    EXPECT_EQ(pool().hitEffectList.ActiveCount(), 0u);
    EXPECT_EQ(pool().destroyBoxEffectList.ActiveCount(), 0u);
    EXPECT_EQ(pool().addTreasureEffectList.ActiveCount(), 0u);
    EXPECT_EQ(pool().trapEffectList.ActiveCount(), 1u);
    EXPECT_EQ(pool().destroyBoomEffectList.ActiveCount(), 1u);
}

TEST_F(PoolManagerTest, AnEffectFreesItsCopyWhenItHasPlayed) {
    for (int32_t i = 0; i < 35; ++i) pool().SpawnHitEffect({0, 0, 0});
    // 35 requests against 30 copies: five are dropped. After 1.1 s the effects have played out and
    // freed themselves, so a new request succeeds.
    EXPECT_EQ(pool().hitEffectList.ActiveCount(), 30u);
    Run(1.1f);
    EXPECT_EQ(pool().hitEffectList.ActiveCount(), 0u);
    pool().SpawnHitEffect({0, 0, 0});
    EXPECT_EQ(pool().hitEffectList.ActiveCount(), 1u);
}

TEST_F(PoolManagerTest, TheHealEffectFollowsItsParent) {
    pool().SpawnAddHealthEffect({0, 0, 0}, &player().node());
    Effect* effect = nullptr;
    for (Effect* e : pool().addHealthEffectList.entries()) {
        if (e->node().activeSelf()) effect = e;
    }
    ASSERT_NE(effect, nullptr);
    // Being a child of the player's node is what makes the effect move along with the character.
    EXPECT_EQ(effect->node().parent(), &player().node());
}

TEST_F(PoolManagerTest, AnEquipmentPieceOfGradeZeroGetsARandomGrade) {
    // The two calls take their numbers in a different order: the weapon's are value 3, then grade
    // 0, while the necklace's grade comes first, as 4. Grade 0 asks for a random grade from 1 to
    // 5, so only the range can be checked.
    pool().SpawnLootingWeapon({0, 0, 0}, 3, 0);
    pool().SpawnLootingNecklace({0, 0, 0}, 4, 3);
    std::vector<LootingEquip*> active;
    for (LootingEquip* e : pool().lootingEquipList.entries()) {
        if (e->node().activeSelf()) active.push_back(e);
    }
    ASSERT_EQ(active.size(), 2u);
    // Copies are taken in list order, so the weapon, spawned first, is also the first active
    // entry.
    EXPECT_EQ(active[0]->equip, EnumEquip::WEAPON);
    EXPECT_GE(active[0]->grade, 1);
    EXPECT_LE(active[0]->grade, 5);
    EXPECT_EQ(active[0]->value, 3);
    EXPECT_EQ(active[1]->equip, EnumEquip::NECKLACE);
    EXPECT_EQ(active[1]->grade, 4);
}

}  // namespace
}  // namespace game
