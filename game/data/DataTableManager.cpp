/*
 * Builds the game's tables when its component wakes and answers name lookups by row. Both lookups
 * share one bounds-checked helper, so a bad index from an item code yields the caller's fallback
 * instead of reading outside the table.
 */
#include "game/data/DataTableManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace game {

void DataTableManager::Awake() {
    // An instance that fails to register stops here and keeps its tables empty.
    if (!RegisterSingleton()) return;
    weaponDT = MakeWeaponTable();
    necklaceDT = MakeNecklaceTable();
    etcDT = MakeEtcTable();
    skillDT = MakeSkillTable();
    treasureDT = MakeTreasureTable();
    cookingDT = MakeCookingTable();
    dressDT = MakeDressTable();
    checkInBuffDT = MakeCheckInBuffTable();
    jobDT = MakeJobTable();
    jewelDT = MakeJewelTable();
}

namespace {

template <class Row>
std::string NameOfRow(const std::vector<Row>& table, int32_t index, const std::string& fallback) {
    // The sign is tested before the cast to an unsigned type. In a table of 34 rows, 33 is the
    // last name, while 34 and -1 give the fallback.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return fallback;
    return table[static_cast<size_t>(index)].name;
}

}  // namespace

std::string DataTableManager::WeaponName(int32_t index, const std::string& fallback) const {
    return NameOfRow(weaponDT, index, fallback);
}

std::string DataTableManager::NecklaceName(int32_t index, const std::string& fallback) const {
    return NameOfRow(necklaceDT, index, fallback);
}

void RegisterDataTableTemplates(engine::Templates& templates) {
    templates.Register("Prefabs/DataTableManager",
                       [](engine::Node& node) { node.AddComponent<DataTableManager>(); });
}

}  // namespace game
