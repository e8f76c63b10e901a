/*
 * Gives the character one health point, with the effect spawned at the character's position rather
 * than at the piece's, and then retires the piece through Finish.
 */
#include "game/combat/LootingHealth.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

void LootingHealth::Getting() {
    isMagnet = false;
    Player& player = *GameManager::instance->player;
    SoundManager::instance->PlayEffect(33);
    PoolManager::instance->SpawnAddHealthEffect(player.node().transform.position, &player.node());
    player.AddHealth(1);
    Finish();
}

}  // namespace game
