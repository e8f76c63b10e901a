/*
 * Keeps health in two parts, borrowing a stack when the remainder runs out.
 */
#include "game/combat/Target.h"

namespace game {

void Target::AddHealth(int64_t damage) {
    curHealth += damage;
    if (curHealth > maxHealth) curHealth = maxHealth;
    OnNeverSetHealth.Invoke();
}

// With 2 stacks and 100 left, 1.5 x 10^12 damage takes one stack and half of another, leaving 0
// stacks and 5 x 10^11 + 100. Unstacked damage below 1 counts as 1.
void Target::SubHealth(bool isStackDamage, int64_t damage) {
    if (isStackDamage) {
        healthStack -= damage;
    } else {
        if (damage < 2) damage = 1;
        curHealth -= damage < kStack ? damage : damage % kStack;
        healthStack -= damage / kStack;
        if (curHealth < 0) {
            healthStack -= 1;
            curHealth += kStack;
        }
    }
    if ((healthStack <= 0 && curHealth <= 0) || healthStack < 0) {
        healthStack = 0;
        curHealth = 0;
    }
    OnNeverSetHealth.Invoke();
}

}  // namespace game
