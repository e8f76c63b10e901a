/*
 * Starts from the default sizes and overrides three of them from the game manager when one exists.
 */
#include "game/core/records/RecordSizes.h"

#include "game/core/GameManager.h"

namespace game {

namespace {

constexpr int32_t kBoxLevels = 4;

}  // namespace

RecordSizes RecordSizes::Current() {
    RecordSizes sizes;
    if (const GameManager* gm = GameManager::instance) {
        sizes.skillStore = gm->maxSkillStore;
        // With 12 stages this gives 12 * 4 = 48 entries.
        sizes.bookEntries = gm->maxStage * kBoxLevels;
        sizes.jewelLevels = gm->maxJewelLevel;
    }
    return sizes;
}

}  // namespace game
