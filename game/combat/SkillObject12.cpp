/*
 * Turns the character's damage event into a spell of immortality lasting value, with an effect
 * parented to the character so that it moves along; immortality is granted even if no effect was
 * spawned.
 */
#include "game/combat/SkillObject12.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject12::SettingCor() {
    P().OnAnyDamage.Add([this] { Attack(); });
    co_return;
}

void SkillObject12::Attack() {
    Player& p = P();
    SoundManager::instance->PlayEffect(42);
    if (engine::Node* e = SpawnSkillEffect(PlayerPos(), false)) e->SetParent(&p.node());
    p.AnyImmortal(value);
}

}  // namespace game
