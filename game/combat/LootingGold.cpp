#include "game/combat/LootingGold.h"

#include "engine/scene/Node.h"
#include "game/combat/PoolManager.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"

namespace game {

void LootingGold::Getting() {
    isMagnet = false;
    GameManager& gm = *GameManager::instance;
    SoundManager::instance->PlayEffect(7);
    PoolManager::instance->SpawnFloatingGold(node().transform.position, value);
    gm.AddGold(value);
    // Saved at once so that no picked-up gold is lost if the game is killed.
    gm.SaveGold();
    Finish();
}

}  // namespace game
