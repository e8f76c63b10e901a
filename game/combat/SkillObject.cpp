/*
 * Computes a worn skill's numbers and gives its subclasses the shared tools for striking. Setting
 * combines the table row, level and player stats, then starts the subclass routine SettingCor.
 * That routine usually rolls an amount with GetFinalDamage and deals it with Hit or HitAll, which
 * pass on the critical flags left by the latest roll; the roll therefore has to come before the
 * hits it belongs to.
 */
#include "game/combat/SkillObject.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/data/DataTableManager.h"

namespace game {

void SkillObject::Setting(int32_t skillIndex_, int32_t level_) {
    // Has to come first, because P() dereferences this pointer.
    playerTr = GameManager::instance->player;
    skillIndex = skillIndex_;
    level = level_;
    const SkillDT& row = DataTableManager::instance->skillDT[static_cast<size_t>(skillIndex)];
    Player& p = P();
    float l = static_cast<float>(level);
    // With a base of 10, 2 per level and level 3, the value is 16.
    value = row.value + row.addValue * l;
    // cooltime keeps the full wait; cooltime_ is the one used next and may be shortened by
    // ApplyJob3Skill2.
    cooltime = cooltime_ = row.cooltime * p.cooltime;
    range = row.range * p.skillRange;
    count = row.count + p.skillCount;
    chance = row.chance * p.skillChance;
    DamageSetting();
    // These are copies: a later DamageSetting refreshes the two damages but not these flags or the
    // critical stats.
    isJob1Skill1 = p.isJob1Skill1;
    isJob1Skill2 = p.isJob1Skill2;
    isJob3Skill2 = p.isJob3Skill2;
    isJob3Skill3 = p.isJob3Skill3;
    critical = p.critical;
    criticalDamage = p.criticalDamage;
    isStackDamage = p.isStackDamage;
    // Started last, since the routine relies on the fields set above.
    settingCor_ = StartRoutine(SettingCor());
}

void SkillObject::DamageSetting() {
    const SkillDT& row = DataTableManager::instance->skillDT[static_cast<size_t>(skillIndex)];
    Player& p = P();
    float l = static_cast<float>(level);
    float category = p.GetSkillCategoryPerDamage(row.categoryIndex);
    float d = static_cast<float>(p.damage);
    // For example, (50 + 10 * level 2) * 100 damage * 1.5 * category 2 = 21,000; any fraction is
    // cut off.
    damage1 = static_cast<int64_t>((row.damage1 + row.damageScale1 * l) * d * p.perSkillDamage *
                                   category);
    damage2 = static_cast<int64_t>((row.damage2 + row.damageScale2 * l) * d * p.perSkillDamage *
                                   category);
}

int64_t SkillObject::GetFinalDamage(int64_t damage) {
    GameManager& gm = *GameManager::instance;
    if (isJob1Skill2) {
        curIsCri = gm.GetChance(critical);
        if (curIsCri) damage = static_cast<int64_t>(criticalDamage * static_cast<float>(damage));
    } else {
        curIsCri = false;
    }
    if (isJob1Skill1 && isJob1Skill2) CurIsCriUp = gm.GetChance(0.3f);
    // With damage 100, criticalDamage 2 and both rolls won, 600 goes into GetPerMaxDamage.
    return P().GetPerMaxDamage(CurIsCriUp ? damage * 3 : damage);
}

engine::Node* SkillObject::SpawnSkillEffect(engine::Vec3 pos, bool neverSpawn) {
    if (!neverSpawn && !PoolManager::instance->isEffectT) return nullptr;
    // Reuses the first inactive particle, so the list grows only when all of them are showing.
    for (engine::Node* e : skillEffectList) {
        if (e->activeSelf()) continue;
        e->SetWorldPosition(pos);
        e->SetActive(true);
        return e;
    }
    engine::Node& made =
        scene().Instantiate("Prefabs/Skill/Skill" + std::to_string(skillIndex), nullptr, pos);
    made.transform.scale = {1, 1, 1};
    skillEffectList.push_back(&made);
    return &made;
}

void SkillObject::ApplyJob3Skill2() {
    // Rolled for each wait; a win shortens that one wait to 0.2 s, and the next loss restores the
    // full cooltime.
    cooltime_ = isJob3Skill2 && GameManager::instance->GetChance(0.3f) ? kJob3FastWait : cooltime;
}

void SkillObject::StartJob3Skill3() {
    if (!isJob3Skill3) return;
    Player& p = P();
    std::vector<Target*> picked = p.SearchRandomTarget(PlayerPos(), kSplashRange, count);
    if (picked.empty()) return;
    SoundManager::instance->PlayEffect(78);
    // One roll covers the whole splash, so every picked target takes the same amount: 100 damage
    // at 1.5 gives 4,500 before criticals.
    int64_t amount =
        GetFinalDamage(static_cast<int64_t>(p.perSkillDamage * static_cast<float>(p.damage) * 30));
    for (Target* t : picked) {
        PoolManager::instance->SpawnCoolSkillExplore(t->node().transform.position);
        Hit(*t, amount);
    }
}

void SkillObject::DestorySkillEffect() {
    // Stops the routine before its particles are destroyed, so that it cannot use them afterwards.
    settingCor_.Stop();
    for (engine::Node* e : skillEffectList) e->Destroy();
    skillEffectList.clear();
    node().Destroy();
}

engine::Vec3 SkillObject::PlayerPos() const {
    return P().node().transform.position;
}

std::vector<Target*> SkillObject::Around(engine::Vec3 center, float radius) const {
    return P().SearchTarget(center, radius);
}

void SkillObject::Hit(Target& t, int64_t amount) {
    t.AnyDamage(amount, isStackDamage, curIsCri, CurIsCriUp);
}

void SkillObject::HitAll(const std::vector<Target*>& targets, int64_t amount) {
    for (Target* t : targets) Hit(*t, amount);
}

engine::Routine SkillObject::TimedLoop() {
    ApplyJob3Skill2();
    co_await engine::Wait(cooltime_);
    while (true) {
        StartJob3Skill3();
        // The strike is awaited, so the cooldown starts when it ends: a 0.5 s strike with a 2 s
        // wait repeats every 2.5 s.
        co_await TimedStrike();
        ApplyJob3Skill2();
        co_await engine::Wait(cooltime_);
    }
}

// An empty default, so subclasses with their own SettingCor need not override it.
engine::Routine SkillObject::TimedStrike() {
    co_return;
}

}  // namespace game
