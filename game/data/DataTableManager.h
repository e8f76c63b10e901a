#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "game/data/DataTables.h"

namespace engine {
class Templates;
}

namespace game {

// Holds every fixed game table, built at once when the object is created and read-only after.
// Rows are read by index; the record's per-row lists and the item codes use the same index.
class DataTableManager : public engine::Component, public engine::Singleton<DataTableManager> {
  public:
    std::vector<WeaponDT> weaponDT;
    std::vector<NecklaceDT> necklaceDT;
    std::vector<EtcDT> etcDT;
    std::vector<SkillDT> skillDT;
    std::vector<TreasureDT> treasureDT;
    std::vector<CookingDT> cookingDT;
    std::vector<DressDT> dressDT;
    std::vector<CheckInBuff> checkInBuffDT;
    std::vector<JobDT> jobDT;
    std::vector<JewelDT> jewelDT;

    void Awake() override;
};

// Registers "Prefabs/DataTableManager".
void RegisterDataTableTemplates(engine::Templates& templates);

}  // namespace game
