#include "game/combat/SkillObject7.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr float kSearch = 5.0f;
constexpr float kSplash = 2.5f;
constexpr float kFollowUp = 1.0f;
}  // namespace

// Timed, but a strike may chain into follow-ups 1 s apart instead of the cooldown; the third
// job's splash comes only with the timed strike.
engine::Routine SkillObject7::SettingCor() {
    ApplyJob3Skill2();
    co_await engine::Wait(cooltime_);
    while (true) {
        StartJob3Skill3();
        Strike();
        while (GameManager::instance->GetChance(chance)) {
            co_await engine::Wait(kFollowUp);
            Strike();
        }
        ApplyJob3Skill2();
        co_await engine::Wait(cooltime_);
    }
}

void SkillObject7::Strike() {
    list = P().SearchRandomTarget(PlayerPos(), kSearch, 1);
    if (list.empty()) return;
    SoundManager::instance->PlayEffect(27);
    engine::Vec3 pos = list[0]->node().transform.position;
    SpawnSkillEffect(pos, false);
    target = Around(pos, kSplash);
    if (!target.empty()) HitAll(target, GetFinalDamage(damage1));
}

}  // namespace game
