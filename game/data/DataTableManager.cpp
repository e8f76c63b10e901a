/*
 * Fills all the fixed tables in one go when the component awakes, and registers the prefab whose
 * node carries that component.
 */
#include "game/data/DataTableManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace game {

void DataTableManager::Awake() {
    // When registration returns false, this instance stops here and its tables stay empty.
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

void RegisterDataTableTemplates(engine::Templates& templates) {
    templates.Register("Prefabs/DataTableManager",
                       [](engine::Node& node) { node.AddComponent<DataTableManager>(); });
}

}  // namespace game
