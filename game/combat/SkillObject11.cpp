/*
 * Answers the character's critical event with a delayed barrage on one target. SettingCor only
 * subscribes; Attack drops events while isAttack is set, and Attack_ holds that flag from the
 * search to the last volley, so barrages don't overlap.
 */
#include "game/combat/SkillObject11.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject11::SettingCor() {
    P().OnCritical.Add([this] { Attack(); });
    co_return;
}

void SkillObject11::Attack() {
    if (isAttack) return;
    StartRoutine(Attack_());
}

engine::Routine SkillObject11::Attack_() {
    isAttack = true;
    // The target is fixed here for the whole barrage; with none in reach the flag must be cleared
    // before leaving, or later criticals would be ignored.
    Target* near = P().SearchNearTarget(PlayerPos(), kReach);
    if (!near) {
        isAttack = false;
        co_return;
    }
    engine::NodeRef ref = &near->node();
    SoundManager::instance->PlayEffect(41);
    engine::Random& random = scene().random();
    engine::Vec3 pos = near->node().transform.position;
    for (int32_t i = 0; i < count; ++i) {
        float dx = random.Range(-0.35f, 0.35f);
        float dy = random.Range(-0.35f, 0.35f);
        SpawnSkillEffect({pos.x + dx, pos.y + dy, pos.z}, false);
    }
    co_await engine::Wait(0.9f);
    int64_t amount = GetFinalDamage(damage1);
    for (int32_t volley = 0; volley < 3; ++volley) {
        if (volley > 0) co_await engine::Wait(0.2f);
        // The target can disappear during the waits, so near is used only after this check. With
        // count 4, three full volleys make 12 hits of the same amount.
        engine::Node* n = ref.Get();
        if (!n || !n->activeInHierarchy()) break;
        for (int32_t i = 0; i < count; ++i) Hit(*near, amount);
    }
    isAttack = false;
}

}  // namespace game
