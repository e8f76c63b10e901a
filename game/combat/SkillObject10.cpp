/*
 * Strikes around the player every second, with a chance of a larger blast that changes sound,
 * size, radius and damage.
 */
#include "game/combat/SkillObject10.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

engine::Routine SkillObject10::SettingCor() {
    while (true) {
        co_await engine::Wait(1.0f);
        Strike();
    }
}

void SkillObject10::Strike() {
    bool big = GameManager::instance->GetChance(chance);
    engine::Vec3 pos = PlayerPos();
    SoundManager::instance->PlayEffect(big ? 30 : 29);
    if (engine::Node* e = SpawnSkillEffect(pos, false)) {
        e->SetParent(&P().node());
        float s = big ? 1.8f : 1.0f;
        // Set on each strike, because a reused particle still has the scale of its last one.
        e->transform.scale = {s, s, 1};
    }
    target = Around(pos, big ? 3.5f : 2.0f);
    // Sound and effect have already played, so an empty field skips only the damage.
    if (target.empty()) return;
    // Both are rolled; the second roll's critical flags go with either kind.
    int64_t small = GetFinalDamage(damage1);
    int64_t large = GetFinalDamage(damage2);
    HitAll(target, big ? large : small);
}

}  // namespace game
