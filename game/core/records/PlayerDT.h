#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/records/RecordSizes.h"

namespace game {

// The player's whole persistent record. Lists indexed by a table row are as long as that table
// (RecordSizes); the item-code lists grow and shrink with the inventory.
class PlayerDT {
  public:
    static constexpr const char* kStartWeapon = "0000100100100200";
    static constexpr const char* kEmptyArmedCustom = "0000000000";  // all slots open, stat 0
    static constexpr int32_t kEmptySlot = -1;  // worn slot empty, skill-store offer bought

    // Twenty zero counts joined by "_", one per jewel level.
    static std::string EmptyJewelCount(int32_t levels = RecordSizes{}.jewelLevels);

    // A new character: 10000 gold and the starting weapon, lists at their table sizes.
    explicit PlayerDT(std::string nickname, const RecordSizes& sizes = {});

    // Stored or downloaded indices outside their tables would be read as table rows; they become
    // the empty slot (worn skills, treasures, skill-store offers) or the starting costume.
    void RepairIndices(const RecordSizes& sizes = {});

    bool operator==(const PlayerDT&) const = default;

    std::string nickname;
    int64_t gold = 10000;
    int32_t coin = 0;
    std::vector<int32_t> stat;
    std::vector<std::string> weaponList;
    std::vector<std::string> necklaceList;
    std::vector<std::string> ringList;
    std::vector<std::string> etcList;
    std::vector<int32_t> skillList;
    std::vector<int32_t> treasureList;
    int32_t wearSkill1 = kEmptySlot;
    int32_t wearSkill2 = kEmptySlot;
    int32_t wearSkill3 = kEmptySlot;
    int32_t wearTreasure1 = kEmptySlot;
    int32_t wearTreasure2 = kEmptySlot;
    int32_t wearTreasure3 = kEmptySlot;
    int32_t wearTreasure4 = kEmptySlot;
    int32_t wearTreasure5 = kEmptySlot;
    std::vector<int32_t> skillStoreList;
    std::vector<bool> cookingList;
    std::vector<bool> dressList;
    std::vector<int32_t> wearDressList;
    std::vector<int32_t> boxKillCount;
    std::vector<int32_t> boxKillLevel;
    std::vector<int32_t> weaponBookLevel;
    std::vector<std::string> armedCustom;
    std::vector<std::string> jewelCount;
};

}  // namespace game
