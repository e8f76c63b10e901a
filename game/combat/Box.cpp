/*
 * Gives a box its picture and health, and pays out its rewards when it breaks. BoxBase handles the
 * hits and calls Die, which branches by box name into chest or ordinary drops, with a separate
 * table underground. Rewards either spawn at the box's position or go straight into GameManager's
 * lists, which are then saved. The node is switched off only after the payout.
 */
#include "game/combat/Box.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/EnumItem.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/ui/Stage.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

// GetChanceArr gives the highest result for the first weight, so the table reads bottom-up.
const char* PickMaterial(GameManager& gm, const std::vector<double>& weights,
                         const std::vector<const char*>& names) {
    // With five names, a result of 4 picks names[0] and 0 picks names[4]. Weights and names must
    // therefore have equal length and matching order.
    int32_t r = gm.GetChanceArr(weights);
    return names[names.size() - 1 - static_cast<size_t>(r)];
}

const std::vector<double> kUndergroundWeights{45, 40, 10, 4, 1};
const std::vector<const char*> kUndergroundMaterials{"Etc3", "Etc10", "Etc13", "Etc11", "Etc12"};
// The weights add up to 100, so each reads as a percentage: 46.5 for Etc1, down to 0.5 for Etc5.
const std::vector<double> kChestWeights{46.5, 44, 4, 4, 1, 0.5};
const std::vector<const char*> kChestMaterials{"Etc1", "Etc7", "Etc2", "Etc3", "Etc4", "Etc5"};

}  // namespace

// On a missing sprite it returns before health is touched, though the name and level are already
// stored.
bool Box::Setting(BoxName name, int32_t level_) {
    PrepareSprite();
    boxName = name;
    level = level_;
    if (!ShowSprite(std::string("Sprite/Box/") + BoxNameText(name) + std::to_string(level)))
        return false;
    GameManager& gm = *GameManager::instance;
    maxHealth = curHealth = gm.GetBoxHealth(gm.curStage, level);
    // Levels below 29 have no stacks; this also clears a count left from earlier use.
    healthStack = level >= 29 ? gm.GetHealthStack(gm.curStage, level) : 0;
    return true;
}

void Box::Die() {
    BeginBreak();
    GameManager& gm = *GameManager::instance;
    // The hook runs before any drops, while the node is still active and its name and level are
    // intact.
    if (gm.curArea == EnumArea::TRAININGROOM && gm.sideHooks.onTrainingBoxBroken)
        gm.sideHooks.onTrainingBoxBroken(this);
    if (boxName == BoxName::TREASURE) {
        DieTreasure();
    } else {
        DieBox();
    }
    node().SetActive(false);
}

void Box::DropWeapon(int32_t grade) {
    PoolManager::instance->SpawnLootingWeapon(node().transform.position, level, grade);
}

void Box::DieBox() {
    GameManager& gm = *GameManager::instance;
    gm.AddBoxKillCount(level);
    SoundManager::instance->PlayEffect(11);
    // The kill count and first sound above apply underground too; the ordinary drops below do not.
    if (Stage::instance && Stage::instance->isUnderground) {
        DieUnderground();
        return;
    }
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    bool dropArea = gm.curArea == EnumArea::STAGE || gm.curArea == EnumArea::TRAININGROOM;
    // The chance is rolled first, so a roll is made even in areas where no weapon can drop.
    bool isDrop = gm.GetChance(gm.GetWeaponDropRand()) && dropArea;
    SoundManager::instance->PlayEffect(isDrop ? 15 : 14);
    if (isDrop) DropWeapon(0);
    int32_t count = scene().random().Range(2, 5);
    if (gm.player->playerDT.cookingList[6]) count += 1;
    int64_t gold = gm.GetDropGold(level);
    // Every piece carries the full gold value, so a higher count raises the total.
    for (int32_t i = 0; i < count; ++i) pool.SpawnLootingGold(pos, gold);
    if (gm.curStage >= 6 && gm.GetChance(gm.GetExpRand(gm.curStage))) pool.SpawnLootingExp(pos, 1);
    if (gm.GetChance(0.002f)) pool.SpawnLootingHealth(pos);
}

void Box::DieUnderground() {
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    SoundManager::instance->PlayEffect(14);
    if (gm.GetChance(0.5f)) pool.SpawnLootingExp(pos, 1);
    if (gm.curStage >= 10 && gm.GetChance(0.8f)) pool.SpawnLootingExp2(pos, 1);
    // The weapon roll happens only if the material roll fails: 0.9 x 0.1 gives 9% of boxes a
    // weapon, and one in a thousand of those has grade 6.
    if (gm.GetChance(0.1f)) {
        gm.SetEtc(PickMaterial(gm, kUndergroundWeights, kUndergroundMaterials), 1);
        gm.SaveEtcList();
    } else if (gm.GetChance(0.1f)) {
        DropWeapon(gm.GetChance(0.001f) ? 6 : 0);
    }
}

// Level 3 gives a coin and a weighted material, level 2 gives 20 gold drops and Etc1, and anything
// else takes the last branch. All of them then add the stage's treasure.
void Box::DieTreasure() {
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    SoundManager::instance->PlayEffect(12);
    SoundManager::instance->PlayEffect(16);
    pool.SpawnAddTreasureEffect(pos);
    int32_t index = gm.GetTreasureIndex(gm.curStage);
    int32_t count = 1;
    if (level == 3) {
        count = scene().random().Range(2, 4);
        pool.SpawnLootingCoin(pos);
        gm.SetEtc(PickMaterial(gm, kChestWeights, kChestMaterials), 1);
        gm.SaveEtcList();
    } else if (level == 2) {
        count = scene().random().Range(2, 4);
        int64_t gold = gm.GetDropGold(2);
        for (int32_t i = 0; i < 20; ++i) pool.SpawnLootingGold(pos, gold);
        gm.SetEtc("Etc1", 1);
        gm.SaveEtcList();
    } else {
        gm.SetEtc("Etc6", 1);
        if (gm.GetChance(0.75f)) {
            // Etc0 comes in 75% of cases. Etc7 is tried only in the remaining quarter, so it comes
            // in 5% below stage 10 and 8.75% from there on.
            gm.SetEtc("Etc0", 1);
        } else if (gm.GetChance(gm.curStage < 10 ? 0.2f : 0.35f)) {
            gm.SetEtc("Etc7", 1);
        }
        gm.SaveEtcList();
    }
    // Saving and the on-screen notice depend on AddTreasure succeeding; the materials above are
    // kept either way.
    if (gm.AddTreasure(index, count)) {
        gm.SaveTreasureList(index);
        if (TopMenu::instance) {
            const std::string& name =
                DataTableManager::instance->treasureDT[static_cast<size_t>(index)].name;
            TopMenu::instance->AddGettingSlot(1, EnumItem::TREASURE, name, count);
        }
    }
    // BeginBreak has taken the chest off the target list; this call handles the player's treasures
    // separately.
    gm.player->RemoveTreasure(this);
}

}  // namespace game
