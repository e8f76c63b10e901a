#pragma once

#include <vector>

#include "game/data/CheckInBuff.h"
#include "game/data/CookingDT.h"
#include "game/data/DressDT.h"
#include "game/data/EtcDT.h"
#include "game/data/JewelDT.h"
#include "game/data/JobDT.h"
#include "game/data/NecklaceDT.h"
#include "game/data/SkillDT.h"
#include "game/data/TreasureDT.h"
#include "game/data/WeaponDT.h"

// The fixed game tables, one builder per table (each in its own source file). Rows are addressed
// by position, and that position is what the record and the item codes store.
namespace game {

std::vector<WeaponDT> MakeWeaponTable();
std::vector<NecklaceDT> MakeNecklaceTable();
std::vector<EtcDT> MakeEtcTable();
std::vector<SkillDT> MakeSkillTable();
std::vector<TreasureDT> MakeTreasureTable();
std::vector<CookingDT> MakeCookingTable();
std::vector<DressDT> MakeDressTable();
std::vector<CheckInBuff> MakeCheckInBuffTable();
std::vector<JobDT> MakeJobTable();
std::vector<JewelDT> MakeJewelTable();

}  // namespace game
