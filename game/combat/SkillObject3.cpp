/*
 * Turns the player's attacks, on a lucky roll, into a fan of flying whirls that hurt what is near
 * them. SettingCor only subscribes and ends; the event starts each run. isAttack blocks a second
 * run, which would clear the shared list while the first still reads it.
 */
#include "game/combat/SkillObject3.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/combat/Effect.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr float kFlight = 5.0f;
constexpr float kFlightTime = 2.0f;
constexpr float kReach = 1.2f;
}  // namespace

engine::Routine SkillObject3::SettingCor() {
    P().OnAttack.Add([this] { Attack(); });
    co_return;
}

void SkillObject3::Attack() {
    if (isAttack || !GameManager::instance->GetChance(chance)) return;
    StartRoutine(Attack_());
}

engine::Routine SkillObject3::Attack_() {
    isAttack = true;
    SoundManager::instance->PlayEffect(21);
    engine::Vec3 from = PlayerPos();
    float facing = P().Facing();
    list.clear();
    for (int32_t k = 0; k < count; ++k) {
        engine::Node* e = SpawnSkillEffect(from, true);
        // The fan is centred on the facing: count 3 gives offsets of -20, 0 and 20 degrees.
        float rad =
            (facing + 10.0f - 10.0f * static_cast<float>(count) + 20.0f * static_cast<float>(k)) *
            0.017453292f;
        if (Effect* fx = e->GetComponent<Effect>()) {
            fx->Fly({from.x + kFlight * std::cos(rad), from.y + kFlight * std::sin(rad), from.z},
                    kFlightTime);
        }
        list.push_back(e);
    }
    int64_t amount = GetFinalDamage(damage1);
    // Six rounds, from 0 to 1.25 s, share the one amount rolled above.
    for (int32_t i = 0; i < 6; ++i) {
        if (i > 0) co_await engine::Wait(0.25f);
        for (engine::Node* e : list) HitAll(Around(e->transform.position, kReach), amount);
    }
    isAttack = false;
}

}  // namespace game
