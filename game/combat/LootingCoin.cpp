/*
 * Pays out one coin and saves the count at once, then retires the piece through Finish.
 */
#include "game/combat/LootingCoin.h"

#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

void LootingCoin::Getting() {
    isMagnet = false;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(7);
    gm.AddCoin(1);
    gm.SaveCoin();
    Finish();
}

}  // namespace game
