/*
 * Rolls chance on each attack event and, on success, hits everything within 3.5 units of the
 * character.
 */
#include "game/combat/SkillObject2.h"

#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

engine::Routine SkillObject2::SettingCor() {
    P().OnAttack.Add([this] { Attack(); });
    co_return;
}

void SkillObject2::Attack() {
    if (!GameManager::instance->GetChance(chance)) return;
    SoundManager::instance->PlayEffect(20);
    engine::Vec3 pos = PlayerPos();
    SpawnSkillEffect(pos, false);
    target = Around(pos, 3.5f);
    // The damage is computed once and shared, and not at all when nobody is near.
    if (!target.empty()) HitAll(target, GetFinalDamage(damage1));
}

}  // namespace game
