#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "game/combat/EnumSkin.h"
#include "game/combat/Event.h"
#include "game/combat/Target.h"
#include "game/core/records/PlayerDT.h"

namespace engine {
class Node;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CharacterRig;
class LootingItem;
class SkillObject;

// The one character. Its stats are never stored: Setting rebuilds them from the record and the
// tables (PlayerStats.cpp). It walks by the joystick, attacks on its own when the thumb is lifted
// (PlayerAttack.cpp), takes hits, dies and carries the worn skills (PlayerDamage.cpp,
// PlayerSkills.cpp); the per-step work and the skins are in PlayerController.cpp.
class Player : public Target {
  public:
    // --- Rig and its parts (children of the character, found when it is made).
    CharacterRig* characterRig = nullptr;
    engine::SortingGroup* sortingGroup = nullptr;  // draws the whole rig at one depth
    engine::RoutineHandle attackCor;
    // The body's renderer; its keywords show hits ("NEGATIVE_ON") and slowness ("HITEFFECT_ON").
    engine::SpriteRenderer* material = nullptr;
    engine::Node* charRoot = nullptr;  // x scale flips the character
    engine::Node* dirSpr = nullptr;    // arrow turned toward the joystick direction
    engine::Node* attackRangSpr = nullptr;
    engine::Node* treasureDirSpr = nullptr;
    engine::Node* portalDirSpr = nullptr;
    engine::Vec3 attackRangeVec{1, 1, 1};
    engine::Color hitColor{1, 0, 0, 0};  // transparent red, where the hit overlay starts
    bool isTreasureDir = false;
    bool isPortalDir = false;
    engine::Node* jobEffect = nullptr;         // the job aura
    engine::Color jobEffectColor{1, 1, 1, 1};  // its start colour

    PlayerDT playerDT{""};  // the record, assigned by the game core

    // --- Stats, in the order of their keys; each key's base value.
    int32_t statStrength = 1;
    int32_t statCharm = 1;
    int32_t statEyesight = 1;
    float perStrength = 1;
    float perCharm = 1;
    float perEyesight = 1;
    // maxHealth is Target's.
    float moveSpeed = 5.5f;
    float attackSpeed = 0.8f;
    float attackRange = 1.3f;
    float perDamage = 1;
    float perUnionDamage = 1;
    float critical = 0;
    float criticalDamage = 1.8f;
    float cooltime = 1;
    float magnet = 2;
    float vision = 1.5f;
    float addGold = 1;
    int32_t skillCount = 0;
    float skillChance = 1;
    float skillRange = 1;
    float perSkillDamage = 1;
    float discount = 1;
    float dodge = 0;
    float perPhysicsSkillDamage = 1;
    float perElectricSkillDamage = 1;
    float perFlameSkillDamage = 1;
    float perIceSkillDamage = 1;
    float perEarthSkillDamage = 1;
    float perPhysicsSkillDamage2 = 1;
    float perElectricSkillDamage2 = 1;
    float perFlameSkillDamage2 = 1;
    float perIceSkillDamage2 = 1;
    float perEarthSkillDamage2 = 1;
    float perEquipDamage = 1;
    float perBasicDamage = 1;
    float perBasicDamage2 = 1;
    float perMaxDamage = 1;
    int64_t damage = 0;  // the basic damage; in stacks of 10^12 when isStackDamage
    bool isStackDamage = false;
    bool isInitSetting = false;  // the isInit of the running Setting

    // --- Abnormal states and cooking flags.
    bool isStun = false;
    bool isSlow = false;
    bool isSlowResist = false;
    bool isImmortal = false;
    bool isDie = false;
    bool isPowerMagnet = false;
    bool isShinyTunnel = false;

    // --- The field.
    std::vector<Target*> targetList;      // every hittable target of the area
    std::vector<Target*> tempTargetList;  // targets of the running attack cycle
    std::vector<LootingItem*> lootingItemList;
    std::vector<SkillObject*> skillObjectList;
    std::vector<Target*> treasureList;  // chests, gold boxes and tunnels the arrow follows
    engine::Vec3 nearTreasurePos{};
    Event<> OnAttack;     // after each attack cycle that found targets
    Event<> OnCritical;   // after a critical cycle
    Event<> OnAnyDamage;  // after each hit the character takes
    engine::RoutineHandle iEnumStun;
    engine::RoutineHandle iEnumSlow;
    engine::RoutineHandle iEnumImmortal;
    engine::RoutineHandle iEnumDie;

    // --- Job passives and counters.
    bool isJob1Skill1 = false;
    bool isJob1Skill2 = false;
    bool isJob1Skill3 = false;
    bool isJob1Skill4 = false;
    bool isJob2Skill1 = false;
    bool isJob2Skill2 = false;
    bool isJob2Skill3 = false;
    bool isJob2Skill4 = false;
    bool isJob3Skill1 = false;
    bool isJob3Skill2 = false;
    bool isJob3Skill3 = false;
    int32_t job1Skill3Stack = 0;
    int32_t job2Skill1Stack = 0;
    int32_t job2Skill2Stack = 0;
    float bringP = 12;  // loot pull speed, units per second

    // --- Stat model (PlayerStats.cpp).
    // Rebuilds every stat; isInit (entering an area) also resets speed, states and health.
    void Setting(bool isInit);
    // Adds value to the stat of that key and applies the key's bound; unknown keys are ignored.
    void ApplyStat(std::string_view name, float value);
    float GetSkillCategoryPerDamage(int32_t categoryIndex) const;
    // dmg times a uniform factor in [1, perMaxDamage], cut toward zero.
    int64_t GetPerMaxDamage(int64_t dmg);

    // --- Controller, attack, hits and worn skills (PlayerController.cpp, PlayerAttack.cpp,
    // PlayerDamage.cpp, PlayerSkills.cpp).
    static constexpr float kLootReach = 0.2f;

    // Finds the rig and its parts among the children the template made.
    void Awake() override;
    // Drawing order, loot pull and the arrows.
    void FixedUpdate() override;
    // An enemy hit; the critical flags are ignored.
    void AnyDamage(int64_t damage, bool isStackDamage, bool isCritical, bool isCriticalUp) override;
    void StartAttack();  // restarts the attack routine
    void StopAttack();
    // Active targets of targetList closer than range in the plane, in list order.
    std::vector<Target*> SearchTarget(engine::Vec3 pos, float range) const;
    // The nearest of them (the earlier one on equal distance), or nullptr.
    Target* SearchNearTarget(engine::Vec3 pos, float range) const;
    // Up to count of them, shuffled.
    std::vector<Target*> SearchRandomTarget(engine::Vec3 pos, float range, int32_t count);
    void AnyStun(float time);
    void AnySlow(float time);
    void AnyImmortal(float time);
    void RemoveAbnormal();  // ends stun and slow at once
    void Die();
    void SpawnSkillObject();
    void DestorySkillObject();
    void SetSkin(EnumSkin skin, const std::string& engName);
    void SetAttackRangeSpr();

    void RemoveTarget(Target* target);
    void RemoveTreasure(Target* target);
    void RemoveLootingItem(LootingItem* item);
    // Puts the character somewhere at once (area changes, passages).
    void MoveTo(engine::Vec3 pos);
    // The joystick's movement for this physics step (zero to stand).
    void WalkStep(engine::Vec3 delta);
    void PlayAnimation(int32_t number, float speed);
    // The facing of the joystick arrow, degrees.
    float Facing() const;

  private:
    engine::Routine AttackCor();
    void AttackCycle(float animationSpeed);
    void FireMark(int64_t dmg, bool criticalUp);
    void Gust(int64_t dmg, bool crit, bool criticalUp);
    float AttackRate() const;
    engine::Routine StunCor(float time);
    engine::Routine SlowCor(float time);
    engine::Routine ImmortalCor(float time);
    engine::Routine HitFlashCor();
    engine::Routine HitScreenCor();
    engine::Routine Die_();
    void PayDeathPenalty();
    void PullLoot();
    void TurnArrows();
    void SetKeyword(const char* keyword, bool on);
    void ShowClothSheet(const std::string& sheet);

    engine::RoutineHandle hitScreenCor_;
};

}  // namespace game
