/*
 * Runs an endless pulse that shows an effect and slows a near character.
 */
#include "game/combat/Trap.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"

namespace game {

void Trap::Setting() {
    RememberPlayer();
    StartRoutine(TrapCor());
}

engine::Routine Trap::TrapCor() {
    // The random delay keeps traps set up together from pulsing in step.
    co_await engine::Wait(scene().random().Range(3.0f, 7.0f));
    while (true) {
        PoolManager::instance->SpawnTrapEffect(node().transform.position);
        // Distance is tested only at the pulse; walking through between two pulses has no effect.
        if (DistanceToPlayer() < kRange) player->AnySlow(kSlowTime);
        co_await engine::Wait(kPulse);
    }
}

}  // namespace game
