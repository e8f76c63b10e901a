#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/RoutineHandle.h"

namespace game {

class Effect;
class Player;
class Target;

// One worn skill in the field. Turns the skill's table row, its level and the character's stats
// into the numbers its routine uses, rolls its critical hits and keeps its own effect particles.
// Each skill row is a subclass with its own routine (SettingCor).
class SkillObject : public engine::Component {
  public:
    static constexpr float kJob3FastWait = 0.2f;
    static constexpr float kSplashRange = 10.0f;

    std::vector<engine::Node*> skillEffectList;
    std::vector<Target*> target;
    Player* playerTr = nullptr;
    int32_t skillIndex = 0;
    int32_t level = 0;
    float value = 0;
    float cooltime_ = 0;
    float cooltime = 0;
    float range = 0;
    int32_t count = 0;
    float chance = 0;
    int64_t damage1 = 0;
    int64_t damage2 = 0;
    float critical = 0;
    float criticalDamage = 0;
    bool curIsCri = false;
    bool CurIsCriUp = false;
    bool isJob1Skill1 = false;
    bool isJob1Skill2 = false;
    bool isJob3Skill2 = false;
    bool isJob3Skill3 = false;
    bool isStackDamage = false;

    void Setting(int32_t skillIndex, int32_t level);
    // Recomputes the two damages from the character's current stats.
    void DamageSetting();
    // One strike's amount, with the skill's own critical rolls.
    int64_t GetFinalDamage(int64_t damage);
    // Shows one effect particle at `pos` (even with effects switched off when `neverSpawn`).
    engine::Node* SpawnSkillEffect(engine::Vec3 pos, bool neverSpawn);
    // The wait before the next strike of a timed skill.
    void ApplyJob3Skill2();
    // The third job's splash at the start of every timed strike.
    void StartJob3Skill3();
    // Stops the routine and removes the skill with its particles.
    void DestorySkillEffect();

  protected:
    virtual engine::Routine SettingCor() = 0;
    Player& P() const { return *playerTr; }
    engine::Vec3 PlayerPos() const;
    // Active targets within `radius` of `center` (closer than it, in the plane).
    std::vector<Target*> Around(engine::Vec3 center, float radius) const;
    // Every one of `targets` takes `amount` with the latest critical flags.
    void HitAll(const std::vector<Target*>& targets, int64_t amount);
    void Hit(Target& t, int64_t amount);
    // The timed pattern: a first wait, then forever the splash, one strike and the next wait.
    engine::Routine TimedLoop();
    virtual engine::Routine TimedStrike();

  private:
    engine::RoutineHandle settingCor_;
};

}  // namespace game
