// The character's basic attack: a routine that hits every target in range at the attack speed,
// with critical hits and the passives of the jobs.
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"

namespace game {

namespace {
constexpr int32_t kMarkCurtain = 16;
constexpr int32_t kGustCount = 16;
constexpr int32_t kMaxSpeedStack = 100;
}  // namespace

void Player::StartAttack() {
    // Ending the previous routine first keeps two attack loops from running side by side.
    attackCor.Stop();
    attackCor = StartRoutine(AttackCor());
}

void Player::StopAttack() {
    attackCor.Stop();
    PlayAnimation(1, 1);
}

float Player::AttackRate() const {
    // Each stack adds 0.5 % of attackSpeed: at 0.8 with the full 100 stacks, the rate is 0.8 * 1.5
    // = 1.2 cycles a second.
    return attackSpeed * (1 + 0.005f * static_cast<float>(job2Skill1Stack));
}

engine::Routine Player::AttackCor() {
    PlayAnimation(0, 1);
    float rate = AttackRate();
    // The first blow comes a full interval after the start, so calling StartAttack repeatedly
    // keeps postponing it.
    co_await engine::Wait(1 / rate);
    while (true) {
        // Death and stun skip the cycle without ending the loop, so attacks resume by themselves
        // when the stun is over.
        if (!isDie && !isStun) AttackCycle(rate);
        rate = AttackRate();
        co_await engine::Wait(1 / rate);
    }
}

void Player::AttackCycle(float animationSpeed) {
    engine::Vec3 pos = node().transform.position;
    // A separate list, so a hit that takes its target out of targetList does not disturb the loop
    // below.
    tempTargetList = SearchTarget(pos, attackRange);
    if (tempTargetList.empty()) {
        PlayAnimation(0, 1);
        return;
    }
    GameManager& gm = *GameManager::instance;
    PoolManager& pool = *PoolManager::instance;
    SoundManager::instance->PlayEffect(scene().random().Range(9, 11));
    PlayAnimation(4, animationSpeed);
    bool crit = gm.GetChance(critical);
    // Rolled only after a critical. With damage 100, other factors 1 and criticalDamage 1.8, a
    // critical deals 180, and this 30 % chance triples it to 540.
    bool criticalUp = crit && isJob1Skill1 && gm.GetChance(0.3f);
    int64_t dmg = static_cast<int64_t>(perBasicDamage * static_cast<float>(damage) *
                                       perBasicDamage2 * (crit ? criticalDamage : 1.0f));
    if (criticalUp) dmg *= 3;
    if (isJob1Skill3 && crit) FireMark(dmg, criticalUp);
    for (Target* t : tempTargetList) {
        // The spread is drawn anew for each target and each blow, so dmg itself stays the common
        // base for the passives.
        t->AnyDamage(GetPerMaxDamage(dmg), isStackDamage, crit, criticalUp);
        if (isJob2Skill4) t->AnyDamage(GetPerMaxDamage(dmg / 2), isStackDamage, crit, criticalUp);
        pool.SpawnHitEffect(t->node().transform.position);
    }
    OnAttack.Invoke();
    if (crit) {
        if (playerDT.cookingList[24])
            pool.SpawnLootingGold(pos, playerDT.cookingList[31] ? 100000 : 10000);
        OnCritical.Invoke();
    }
    if (isJob2Skill1 && job2Skill1Stack < kMaxSpeedStack) ++job2Skill1Stack;
    // Only cycles that found a target get this far, so idle ones do not bring the gust nearer.
    if (isJob2Skill2 && ++job2Skill2Stack >= kGustCount) {
        job2Skill2Stack = 0;
        Gust(dmg, crit, criticalUp);
    }
}

// The first job's fire mark on the nearest target, and its curtain on every 16th mark.
void Player::FireMark(int64_t dmg, bool criticalUp) {
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    if (Target* near = SearchNearTarget(pos, 10)) {
        pool.SpawnCriticalExplore1(near->node().transform.position);
        near->AnyDamage(GetPerMaxDamage(dmg * 5), isStackDamage, true, criticalUp);
    }
    if (!isJob1Skill4) return;
    // Counts calls, even those where no target was within 10. The curtain comes on the 16th and
    // the count starts over.
    if (++job1Skill3Stack < kMarkCurtain) return;
    job1Skill3Stack = 0;
    pool.SpawnCriticalExplore2(pos);
    SoundManager::instance->PlayEffect(79);
    for (Target* t : SearchTarget(pos, 4))
        t->AnyDamage(GetPerMaxDamage(dmg * 10), isStackDamage, true, true);
}

// The second job's gust around the character, with its follow-up strikes.
void Player::Gust(int64_t dmg, bool crit, bool criticalUp) {
    PoolManager& pool = *PoolManager::instance;
    engine::Vec3 pos = node().transform.position;
    pool.SpawnAttackExploreEffect(pos);
    for (Target* t : SearchTarget(pos, 3))
        t->AnyDamage(GetPerMaxDamage(dmg * 8), isStackDamage, crit, criticalUp);
    if (!isJob2Skill3) return;
    // Up to three targets within 5; one that is also within 3 takes both the gust's 8-fold hit and
    // this 12-fold one.
    for (Target* t : SearchRandomTarget(pos, 5, 3)) {
        pool.SpawnAttackExploreEffect2(t->node().transform.position);
        t->AnyDamage(GetPerMaxDamage(dmg * 12), isStackDamage, crit, criticalUp);
    }
}

}  // namespace game
