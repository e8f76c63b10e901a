/*
 * Hits everything within range of the character's position at the strike, computing one shared
 * damage amount only if somebody is there.
 */
#include "game/combat/SkillObject6.h"

#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject6::TimedStrike() {
    SoundManager::instance->PlayEffect(23);
    engine::Vec3 pos = PlayerPos();
    SpawnSkillEffect(pos, false);
    target = Around(pos, range);
    if (!target.empty()) HitAll(target, GetFinalDamage(damage1));
    co_return;
}

}  // namespace game
