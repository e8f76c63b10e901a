/*
 * Strikes the nearest target on the base class's timed loop and then rolls chance for a health
 * piece; without a target the strike ends silently.
 */
#include "game/combat/SkillObject13.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

engine::Routine SkillObject13::TimedStrike() {
    Target* near = P().SearchNearTarget(PlayerPos(), range);
    if (!near) co_return;
    SoundManager::instance->PlayEffect(63);
    // Copied before the hit, so the drop lands where the target stood.
    engine::Vec3 pos = near->node().transform.position;
    SpawnSkillEffect(pos, false);
    Hit(*near, GetFinalDamage(damage1));
    if (GameManager::instance->GetChance(chance)) PoolManager::instance->SpawnLootingHealth(pos);
}

}  // namespace game
