#pragma once

#include <cstdint>

namespace game {

// Lengths of the record's lists: the tables' row counts and the game's limits. The records take
// them as arguments (GameManager::RecordSizes() gives the running game's), so a record saved before
// a table gained rows loads with the new rows at their defaults.
struct RecordSizes {
    int32_t weapons = 34;
    int32_t skills = 14;
    int32_t treasures = 79;
    int32_t dishes = 40;
    int32_t costumes = 47;
    int32_t jewels = 14;
    int32_t jobs = 3;
    int32_t stats = 29;
    int32_t skillStore = 10;   // GameManager::maxSkillStore
    int32_t bookEntries = 48;  // GameManager::maxStage x 4 box levels
    int32_t jewelLevels = 20;  // GameManager::maxJewelLevel
    int32_t armedPresets = 3;
    int32_t wornDresses = 2;
    int32_t products = 3;
};

}  // namespace game
