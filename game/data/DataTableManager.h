#pragma once

#include <cstdint>
#include <string>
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

    // The name a player reads for a weapon or necklace row (the table's name column; an item's
    // code carries only "Weapon3"). `fallback` for a row the table does not have.
    std::string WeaponName(int32_t index, const std::string& fallback) const;
    std::string NecklaceName(int32_t index, const std::string& fallback) const;
};

// Registers "Prefabs/DataTableManager".
void RegisterDataTableTemplates(engine::Templates& templates);

}  // namespace game
