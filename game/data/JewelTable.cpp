/*
 * Builds the jewel kinds, numbering their sprites Jewel0 to Jewel13 by row. Each row names a
 * different stat and the bonus for one level.
 */
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<JewelDT> MakeJewelTable() {
    std::vector<JewelDT> table;
    table.reserve(14);
    auto add = [&table](std::string statName, float statValue) {
        table.emplace_back("Sprite/Jewel/Jewel" + std::to_string(table.size()), std::move(statName),
                           statValue);
    };

    add("moveSpeed", 0.2f);
    add("attackSpeed", 0.2f);
    add("critical", 0.01f);
    add("criticalDamage", 0.4f);
    // Negative because a shorter cooldown is the gain: a highest level of 5 gives 5 x -0.01 =
    // -0.05.
    add("cooltime", -0.01f);
    add("addGold", 0.4f);
    add("skillCount", 0.5f);
    add("skillChance", 0.02f);
    add("skillRange", 0.02f);
    add("perPhysicsSkillDamage", 0.15f);
    add("perElectricSkillDamage", 0.15f);
    add("perFlameSkillDamage", 0.15f);
    add("perIceSkillDamage", 0.15f);
    add("perEarthSkillDamage", 0.15f);
    return table;
}

}  // namespace game
