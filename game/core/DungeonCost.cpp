/*
 * Works out the cave's torch price from the live record, so GameManager::instance must already
 * exist.
 */
#include "game/core/DungeonCost.h"

#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"

namespace game {

namespace {
constexpr size_t kDishCheaperCave = 9;
}

int32_t CaveTorchCost() {
    return GameManager::instance->record().cookingList.at(kDishCheaperCave) ? 2 : 3;
}

}  // namespace game
