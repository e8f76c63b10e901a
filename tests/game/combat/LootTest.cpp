/*
 * Follows dropped gold, hearts and equipment from the spawn to the pickup. A piece flies out,
 * waits, is pulled in by the character's magnet and then changes the record, with a sound and a
 * floating text or a menu notice. Most tests take the piece through Reachable, which skips the
 * random flight, and then advance one tick for the pickup. Gold checks count from the 10000 that
 * the record starts with.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/store/Prefs.h"
#include "game/combat/Effect.h"
#include "game/combat/FloatingGold.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingGold.h"
#include "game/combat/LootingHealth.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

class LootTest : public CombatFixture {
  protected:
    void SetUp() override {
        EmptyStage();
        PlaceCharacter({0, 0, 0});
    }

    template <class T>
    T* Active(const PoolList<T>& list) {
        // Takes the first active entry in list order, so a test that wants a particular piece
        // needs it to be the one active piece of its list.
        for (T* e : list.entries()) {
            if (e->node().activeSelf()) return e;
        }
        return nullptr;
    }

    // A piece that has flown out, right under the character and collectable.
    template <class T>
    T& Reachable(T* piece) {
        // At 0.6 s a piece cannot be collected yet; 0.7 s is past that delay. The position is set
        // afterwards because the flight ends at a random spot.
        Run(0.7f);
        piece->node().transform.position = {0, 0.5f, 0};
        return *piece;
    }
};

TEST_F(LootTest, APieceFliesOutAndIsCollectableOnlyAfterItsDelay) {
    pool().SpawnLootingGold({0, 0, 0}, 100);
    LootingGold* gold = Active(pool().lootingGoldList);
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->isMagnet);
    Run(0.6f);
    engine::Vec3 p = gold->node().transform.position;
    // The piece lands at most 1.2 units away on either axis, well within reach of the magnet.
    EXPECT_LE(std::abs(p.x), 1.2f);
    EXPECT_LE(std::abs(p.y), 1.2f);
    EXPECT_FALSE(gold->isMagnet);
    Run(0.4f);
    // Within the magnet radius: pulled in at 12 units a second and paid out by now.
    EXPECT_EQ(record().gold, 10000 + 100);
}

TEST_F(LootTest, GoldIsAddedSavedAndShownOnPickup) {
    pool().SpawnLootingGold({0, 0, 0}, 250);
    LootingGold& gold = Reachable(Active(pool().lootingGoldList));
    scene_.Tick(0.02f);
    EXPECT_FALSE(gold.node().activeSelf());
    EXPECT_EQ(record().gold, 10250);
    // The default of 0 cannot be mistaken for a saved total, so this proves that the pickup wrote
    // to the store and not just to the record.
    EXPECT_EQ(scene_.prefs().GetLong("gold", 0), 10250);
    EXPECT_EQ(Played(7), 1);
    EXPECT_EQ(pool().floatingGoldList.ActiveCount(), 1u);
    // A collected piece must also leave the character's own list, since its node goes back to the
    // pool for reuse.
    EXPECT_TRUE(player().lootingItemList.empty());
}

TEST_F(LootTest, PiecesArrivingTogetherAreAllSaved) {
    for (int64_t value : {100, 200, 300}) pool().SpawnLootingGold({0, 0, 0}, value);
    Run(0.7f);
    for (LootingGold* g : ActiveOf(pool().lootingGoldList))
        g->node().transform.position = {0, 0.5f, 0};
    // One tick collects the three pieces together. The store must end with the full 10000 + 600,
    // not with the total after the first or second piece.
    scene_.Tick(0.02f);
    EXPECT_EQ(pool().lootingGoldList.ActiveCount(), 0u);
    EXPECT_EQ(record().gold, 10600);
    EXPECT_EQ(scene_.prefs().GetLong("gold", 0), 10600);
}

TEST_F(LootTest, WithFloatingTextsOffTheGoldStillCounts) {
    pool().isFloatingT = false;
    pool().SpawnLootingGold({0, 0, 0}, 250);
    Reachable(Active(pool().lootingGoldList));
    scene_.Tick(0.02f);
    EXPECT_EQ(record().gold, 10250);
    EXPECT_EQ(pool().floatingGoldList.ActiveCount(), 0u);
}

TEST_F(LootTest, APieceBeyondTheMagnetStays) {
    // Even after flying 1.2 units towards the character the piece is still 8.8 away.
    pool().SpawnLootingGold({10, 0, 0}, 250);
    LootingGold* gold = Active(pool().lootingGoldList);
    Run(3);
    EXPECT_TRUE(gold->node().activeSelf());
    EXPECT_EQ(record().gold, 10000);
}

TEST_F(LootTest, HealthIsRestoredOnPickup) {
    // Lowered first, so that the heart has something to restore.
    player().curHealth = 1;
    pool().SpawnLootingHealth({0, 0, 0});
    Reachable(Active(pool().lootingHealthList));
    scene_.Tick(0.02f);
    EXPECT_EQ(player().curHealth, 2);
    EXPECT_EQ(Played(33), 1);
    EXPECT_EQ(pool().addHealthEffectList.ActiveCount(), 1u);
}

struct AutoSellCase {
    const char* name;
    int32_t autoSell;
    int32_t grade;
    bool sold;
};

// Crosses the chosen grade with the grade of the piece: 0 turns selling off, and otherwise grades
// up to and including the chosen one are sold.
class AutoSellTest : public LootTest, public ::testing::WithParamInterface<AutoSellCase> {};

TEST_P(AutoSellTest, AWeaponIsSoldOnTheSpotUpToTheChosenGrade) {
    const AutoSellCase& c = GetParam();
    gm().SaveAutoSell(c.autoSell);
    // Counted before the pickup: a sold weapon must not pass through the bag, and a kept one adds
    // exactly one entry.
    const size_t weapons = record().weaponList.size();
    pool().SpawnLootingWeapon({0, 0, 0}, 5, c.grade);
    Reachable(Active(pool().lootingEquipList));
    scene_.Tick(0.02f);
    // A field weapon's level follows from the floor it dropped on, here 5, and the price from its
    // grade and that level.
    const int64_t price = gm().GetWeaponSellPrice(c.grade, gm().GetFieldWeaponLevel(5));
    if (c.sold) {
        EXPECT_EQ(record().weaponList.size(), weapons);
        EXPECT_EQ(record().gold, 10000 + price);
        EXPECT_EQ(scene_.prefs().GetLong("gold", 0), record().gold);
        EXPECT_TRUE(Notices().empty());
    } else {
        EXPECT_EQ(record().weaponList.size(), weapons + 1);
        EXPECT_EQ(record().gold, 10000);
        ASSERT_EQ(Notices().size(), 1u);
        // rfind with start 0 can match at the very beginning only, which makes it a prefix test.
        EXPECT_EQ(Notices()[0].rfind("[무기] ", 0), 0u) << Notices()[0];
    }
    EXPECT_EQ(Played(8), 1);
    EXPECT_EQ(pool().lootingEquipList.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Grades, AutoSellTest,
                         ::testing::Values(AutoSellCase{"OffKeepsEverything", 0, 1, false},
                                           AutoSellCase{"BelowTheGradeIsSold", 3, 2, true},
                                           AutoSellCase{"AtTheGradeIsSold", 3, 3, true},
                                           AutoSellCase{"AboveTheGradeIsKept", 3, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The code of a picked-up item names it "Weapon3" or "Necklace2"; the notice reads the table's.
TEST_F(LootTest, APickedUpWeaponOrNecklaceIsNoticedByItsTableName) {
    // Selling is off, since a sold piece adds neither a bag entry nor a notice.
    gm().SaveAutoSell(0);
    pool().SpawnLootingWeapon({0, 0, 0}, 5, 1);
    Reachable(Active(pool().lootingEquipList));
    scene_.Tick(0.02f);
    pool().SpawnLootingNecklace({0, 0, 0}, 4, 2);
    // The weapon's piece is inactive by now, so Active finds the necklace in the list they share.
    Reachable(Active(pool().lootingEquipList));
    scene_.Tick(0.02f);
    const Weapon weapon = gm().ConvertWeapon(record().weaponList.back());
    const Necklace necklace = gm().ConvertNecklace(record().necklaceList.back());
    const auto& tables = *DataTableManager::instance;
    ASSERT_EQ(Notices().size(), 2u);
    EXPECT_EQ(Notices()[0], "[무기] " + tables.weaponDT[weapon.weaponIndex].name);
    EXPECT_EQ(Notices()[1], "[목걸이] " + tables.necklaceDT[necklace.index].name);
    EXPECT_EQ(Notices()[1].find("Necklace"), std::string::npos) << Notices()[1];
}

TEST_F(LootTest, AFullBagLeavesTheWeaponInTheFieldAndTriesAgainLater) {
    // Copies of one weapon fill the bag to its limit; the size is cast so that both sides of the
    // comparison are signed.
    while (static_cast<int32_t>(record().weaponList.size()) < gm().maxInven) {
        record().weaponList.push_back(record().weaponList.front());
    }
    pool().SpawnLootingWeapon({0, 0, 0}, 5, 2);
    LootingEquip& piece = Reachable(Active(pool().lootingEquipList));
    scene_.Tick(0.02f);
    EXPECT_TRUE(piece.node().activeSelf());
    // The refused piece drops its magnet, which keeps it from being tried again, with sound and
    // notice, on every tick.
    EXPECT_FALSE(piece.isMagnet);
    EXPECT_EQ(Played(43), 1);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0], "가방이 가득찼습니다");
    // The retry comes about 3 s after the refusal: nothing at 2.9 s, a new try by 3.1 s.
    Run(2.9f);
    EXPECT_EQ(Played(43), 1);
    // Room in the bag: the next try takes it.
    record().weaponList.pop_back();
    Run(0.2f);
    EXPECT_FALSE(piece.node().activeSelf());
    EXPECT_EQ(static_cast<int32_t>(record().weaponList.size()), gm().maxInven);
}

}  // namespace
}  // namespace game
