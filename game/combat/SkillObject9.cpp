#include "game/combat/SkillObject9.h"

#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"

namespace game {

engine::Routine SkillObject9::SettingCor() {
    Player& p = P();
    // Takes effect with the next init setting of the stats.
    p.ApplyStat("moveSpeed", p.moveSpeed * value * 0.01f);
    while (true) {
        co_await engine::Wait(cooltime_);
        SoundManager::instance->PlayEffect(31);
        if (engine::Node* e = SpawnSkillEffect(PlayerPos(), false)) e->SetParent(&p.node());
        p.RemoveAbnormal();
    }
}

}  // namespace game
