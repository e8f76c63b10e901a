/*
 * Strikes random targets and deals one shared amount to whatever stands around each of them.
 */
#include "game/combat/SkillObject1.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject1::TimedStrike() {
    target = P().SearchRandomTarget(PlayerPos(), range, count);
    if (target.empty()) co_return;
    SoundManager::instance->PlayEffect(19);
    int64_t amount = GetFinalDamage(damage1);
    for (Target* t : target) {
        engine::Vec3 pos = t->node().transform.position;
        SpawnSkillEffect(pos, false);
        // A target within 1.5 of two struck points is hit twice.
        HitAll(Around(pos, 1.5f), amount);
    }
}

}  // namespace game
