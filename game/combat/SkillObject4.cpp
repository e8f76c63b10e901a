/*
 * Strikes the nearest target on a fixed beat and scales the damage by how many strikes in a row it
 * has taken.
 */
#include "game/combat/SkillObject4.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject4::SettingCor() {
    while (true) {
        co_await engine::Wait(0.8f);
        Strike();
    }
}

void SkillObject4::Strike() {
    Target* near = P().SearchNearTarget(PlayerPos(), range);
    // A beat without a target keeps both the streak and the last target.
    if (!near) return;
    if (lastTarget_.Get() == &near->node()) {
        streak = std::min(streak + 1, kMaxStreak);
    } else {
        streak = 0;
        lastTarget_ = &near->node();
    }
    SoundManager::instance->PlayEffect(22);
    SpawnSkillEffect(near->node().transform.position, false);
    int64_t amount = GetFinalDamage(damage1);
    // Adds 5% per streak step and drops the fraction: amount 1000 at streak 10 deals 1500.
    Hit(*near, static_cast<int64_t>(static_cast<float>(amount) *
                                    (1 + 0.05f * static_cast<float>(streak))));
}

}  // namespace game
