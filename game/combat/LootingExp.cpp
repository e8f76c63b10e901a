/*
 * Pays out one point of the kind fixed at spawning: Setting keeps the grade as expIndex, and
 * Getting adds to and saves the matching counter. Another index pays nothing, yet the piece is
 * still retired.
 */
#include "game/combat/LootingExp.h"

#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

void LootingExp::Setting(engine::Vec3 pos, EnumEquip equip_, int32_t grade_, int64_t value_) {
    LootingItem::Setting(pos, equip_, grade_, value_);
    expIndex = grade_;
}

void LootingExp::Getting() {
    isMagnet = false;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(65);
    if (expIndex == 2) {
        gm.AddExp2(1);
        gm.SaveExp2();
    } else if (expIndex == 1) {
        gm.AddExp(1);
        gm.SaveExp();
    }
    Finish();
}

}  // namespace game
