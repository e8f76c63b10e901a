/*
 * Gives hazards their hold on the player; RememberPlayer must run first, as the other methods use
 * the pointer unchecked.
 */
#include "game/combat/Hazard.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/Vec.h"
#include "game/core/GameManager.h"

namespace game {

void Hazard::RememberPlayer() {
    player = GameManager::instance->player;
}

float Hazard::DistanceToPlayer() const {
    return Distance(player->node().transform.position, node().transform.position);
}

void Hazard::HitPlayer() {
    // A hit passes 1 as damage, whatever the hazard.
    player->AnyDamage(1, false, false, false);
}

}  // namespace game
