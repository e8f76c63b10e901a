/*
 * Raises a row of effects one after another, with start, direction and damage fixed at the cast,
 * so turning or walking away doesn't bend the row.
 */
#include "game/combat/SkillObject8.h"

#include <cmath>

#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

namespace {
constexpr float kReach = 1.2f;
}

engine::Routine SkillObject8::TimedStrike() {
    SoundManager::instance->PlayEffect(28);
    int64_t amount = GetFinalDamage(damage1);
    float rad = P().Facing() * 0.017453292f;
    engine::Vec3 start = PlayerPos();
    // Points lie 1, 2, 3... units out, 0.2 s apart. The reach of 1.2 exceeds the spacing, so
    // neighbouring spikes can hit the same target.
    for (int32_t j = 1; j <= count; ++j) {
        if (j > 1) co_await engine::Wait(0.2f);
        float d = static_cast<float>(j);
        engine::Vec3 point{start.x + d * std::cos(rad), start.y + d * std::sin(rad), start.z};
        SpawnSkillEffect(point, false);
        HitAll(Around(point, kReach), amount);
    }
}

}  // namespace game
