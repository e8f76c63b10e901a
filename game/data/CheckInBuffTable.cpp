/*
 * Builds the check-in buffs in fixed order: row 0 adds nothing, and rows 1 to 3 each name one stat
 * and its amount.
 */
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<CheckInBuff> MakeCheckInBuffTable() {
    std::vector<CheckInBuff> table;
    table.reserve(4);
    table.emplace_back("", 0.0f);  // no buff drawn yet
    table.emplace_back("perMaxDamage", 0.8f);
    table.emplace_back("criticalDamage", 2.0f);
    table.emplace_back("critical", 0.15f);
    return table;
}

}  // namespace game
