/*
 * Sets a waffle box up when it is placed and pays out its reward when it breaks.
 */
#include "game/combat/BoxWaffle.h"

#include "engine/scene/Node.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

bool BoxWaffle::Setting(int32_t level_) {
    PrepareSprite();
    level = level_;
    if (!ShowSprite("Sprite/Box/BoxWaffle")) return false;
    // The level has to be set by now: this call gets only the box and the factor, here 1.
    SetUpgradedBoxHealth(*this, 1);
    return true;
}

void BoxWaffle::Die() {
    BeginBreak();
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(11);
    int64_t gold = gm.GetDropGold(level);
    // The drop is not split: a drop of 100 spawns five pieces of 100.
    for (int32_t i = 0; i < 5; ++i)
        PoolManager::instance->SpawnLootingGold(node().transform.position, gold);
    // Saved with the next save of the material list.
    gm.SetEtc("Etc16", 1);
    node().SetActive(false);
}

}  // namespace game
