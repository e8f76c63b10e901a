#pragma once

#include <cstdint>

namespace game {

// Lengths of the record's lists. Table-sized lists follow the data tables loaded when the record is
// made, so a record saved before a table gained rows loads with the new rows at their defaults.
// The member initialisers are the tables' row counts and the game's limits, used when no tables
// are loaded (tests, tools).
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

    // The sizes of the running game; the one place that knows where they come from.
    static RecordSizes Current();
};

}  // namespace game
