/*
 * Sets up the gold box and pays out its loot, and holds the health formula it shares with the
 * waffle box. That formula reads the box's level, so Setting stores the level first.
 */
#include "game/combat/BoxMoney.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

void SetUpgradedBoxHealth(BoxBase& box, int32_t factor) {
    GameManager& gm = *GameManager::instance;
    box.maxHealth = box.curHealth = factor * gm.GetBoxHealth(gm.curStage, box.level);
    // The factor scales stacks too: at level 30, 2 stacks with factor 3 become 6; below level 29
    // there are none.
    box.healthStack = factor * (box.level >= 29 ? gm.GetHealthStack(gm.curStage, box.level) : 0);
    if (box.maxHealth > 999'999'999'999) {
        box.maxHealth -= Target::kStack;
        box.healthStack += 1;
    }
}

bool BoxMoney::Setting(int32_t level_) {
    PrepareSprite();
    level = level_;
    if (!ShowSprite("Sprite/Box/BoxMoney")) return false;
    SetUpgradedBoxHealth(*this, 3);
    return true;
}

void BoxMoney::Die() {
    BeginBreak();
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    // The gold box leaves the player's treasure list here, besides the target list that BeginBreak
    // handles.
    gm.player->RemoveTreasure(this);
    SoundManager::instance->PlayEffect(11);
    SoundManager::instance->PlayEffect(15);
    int64_t gold = gm.GetDropGold(level);
    // Each of the 50 drops carries the level's full drop gold.
    for (int32_t i = 0; i < 50; ++i) pool.SpawnLootingGold(pos, gold);
    pool.SpawnLootingWeapon(pos, level, 5);
    pool.SpawnLootingCoin(pos);
    node().SetActive(false);
}

}  // namespace game
