/*
 * Sets up the gamble box's health and, when it breaks, rolls between weapon loot and an explosion
 * that can hurt the player, then returns the box to its pool.
 */
#include "game/combat/RandomBox.h"

#include "engine/scene/Node.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/combat/Vec.h"
#include "game/core/GameManager.h"

namespace game {

bool RandomBox::Setting(int32_t level_) {
    PrepareSprite();
    GameManager& gm = *GameManager::instance;
    maxHealth = curHealth = gm.GetBoxHealth(gm.curStage, level_);
    return true;
}

void RandomBox::Die() {
    BeginBreak();
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    if (gm.GetChance(0.5f)) {
        SoundManager::instance->PlayEffect(12);
        // The level is rolled again for each weapon, so the three can differ, while the grade
        // stays 5.
        for (int32_t i = 0; i < 3; ++i) {
            pool.SpawnLootingWeapon(
                pos, gm.GetBoxLevel(gm.curStage, gm.GetRandomLevel1to4(gm.curRoom)), 5);
        }
    } else {
        SoundManager::instance->PlayEffect(13);
        CameraResolution::instance->ShakeCamera(0.3f, 0.8f);
        pool.SpawnDestroyBoomEffect(pos);
        Player& player = *gm.player;
        // The limit is strict: at 2.9 units the player takes 2 damage, at exactly 3.0 none.
        if (Distance(player.node().transform.position, pos) < 3.0f)
            player.AnyDamage(2, false, false, false);
    }
    // Deactivating comes last because it hands the object back to the pool.
    node().SetActive(false);
}

}  // namespace game
