/*
 * Loops on a fixed wait of its own instead of TimedLoop, so neither the cooldown nor the third
 * job's splash applies.
 */
#include "game/combat/SkillObject0.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject0::SettingCor() {
    while (true) {
        co_await engine::Wait(0.5f);
        target = P().SearchRandomTarget(PlayerPos(), range, count);
        if (target.empty()) continue;
        SoundManager::instance->PlayEffect(18);
        int64_t amount = GetFinalDamage(damage1);
        for (int32_t pulse = 0; pulse < 3; ++pulse) {
            // Two gaps of 0.3 s plus the 0.5 s wait put about 1.1 s between searches after a
            // volley.
            if (pulse > 0) co_await engine::Wait(0.3f);
            for (Target* t : target) {
                SpawnSkillEffect(t->node().transform.position, false);
                if (t->node().activeInHierarchy()) Hit(*t, amount);
            }
        }
    }
}

}  // namespace game
