/*
 * Pays out the piece's value and floats the amount where the piece lies, reading its position
 * before Finish returns it to the pool.
 */
#include "game/combat/LootingGold.h"

#include "engine/scene/Node.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

void LootingGold::Getting() {
    isMagnet = false;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(7);
    PoolManager::instance->SpawnFloatingGold(node().transform.position, value);
    gm.AddGold(value);  // saved by the pull that collected it
    Finish();
}

}  // namespace game
