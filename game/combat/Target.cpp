/*
 * Keeps the health counters within bounds, reports changes and runs the hit flash.
 */
#include "game/combat/Target.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void Target::AddHealth(int64_t damage) {
    curHealth += damage;
    if (curHealth > maxHealth) curHealth = maxHealth;
    OnNeverSetHealth.Invoke();
}

void Target::SubHealth(bool isStackDamage, int64_t damage) {
    if (isStackDamage) {
        healthStack -= damage;
    } else {
        // Zero or negative damage still costs 1.
        if (damage < 2) damage = 1;
        // With 2 stacks and 0.3 x 10^12 left, a hit of 1.5 x 10^12 first gives 1 stack and -0.2 x
        // 10^12; borrowing a stack then leaves 0 stacks and 0.8 x 10^12.
        curHealth -= damage < kStack ? damage : damage % kStack;
        healthStack -= damage / kStack;
        if (curHealth < 0) {
            healthStack -= 1;
            curHealth += kStack;
        }
    }
    // Overkill settles at zero in both counters before listeners hear of it.
    if ((healthStack <= 0 && curHealth <= 0) || healthStack < 0) {
        healthStack = 0;
        curHealth = 0;
    }
    OnNeverSetHealth.Invoke();
}

void Target::FlashHit(engine::SpriteRenderer* layer, float seconds) {
    // Otherwise the older routine would switch the keyword off in the middle of the new flash.
    IEnumHitEffect.Stop();
    IEnumHitEffect = StartRoutine(HitEffectCor(layer, seconds));
}

engine::Routine Target::HitEffectCor(engine::SpriteRenderer* layer, float seconds) {
    if (layer) layer->EnableKeyword("HITEFFECT_ON");
    co_await engine::Wait(seconds);
    if (layer) layer->DisableKeyword("HITEFFECT_ON");
}

}  // namespace game
