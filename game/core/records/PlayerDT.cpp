/*
 * Fills a new player record with its starting values and pulls stored indices back into range. The
 * constructor gives each table-indexed list the length found in the sizes it receives, and
 * RepairIndices checks worn slots, shop offers and costumes against the same kind of sizes. Repair
 * changes values only, never the length of a list.
 */
#include "game/core/records/PlayerDT.h"

#include <numeric>
#include <utility>

#include "game/core/records/RecordSizes.h"

namespace game {

namespace {

// Rows 0 and 1 of the costume table are the bare head and the basic cloth, owned by everyone.
constexpr int32_t kStartCostumes = 2;

// The upper bound is exclusive: with 14 skills, 13 is kept and 14 is not.
bool IsSlot(int32_t value, int32_t tableSize) {
    return value == PlayerDT::kEmptySlot || (value >= 0 && value < tableSize);
}

void RepairSlot(int32_t& value, int32_t tableSize) {
    if (!IsSlot(value, tableSize)) value = PlayerDT::kEmptySlot;
}

}  // namespace

// Only later levels bring a separator, so 3 gives "0_0_0", and zero or a negative number gives an
// empty string.
std::string PlayerDT::EmptyJewelCount(int32_t levels) {
    std::string code;
    for (int32_t level = 0; level < levels; ++level) code += level == 0 ? "0" : "_0";
    return code;
}

PlayerDT::PlayerDT(std::string nickname, const RecordSizes& sizes) : nickname(std::move(nickname)) {
    stat.assign(sizes.stats, 0);
    weaponList.assign(1, kStartWeapon);
    skillList.assign(sizes.skills, 0);
    treasureList.assign(sizes.treasures, 0);
    skillStoreList.resize(sizes.skillStore);
    // Offer i starts as skill row i, so ten offers hold 0 to 9.
    std::iota(skillStoreList.begin(), skillStoreList.end(), 0);
    cookingList.assign(sizes.dishes, false);
    dressList.assign(sizes.costumes, false);
    // The second bound keeps the writes inside a costume list shorter than two.
    for (int32_t i = 0; i < kStartCostumes && i < sizes.costumes; ++i) dressList[i] = true;
    wearDressList.resize(sizes.wornDresses);
    std::iota(wearDressList.begin(), wearDressList.end(), 0);
    boxKillCount.assign(sizes.bookEntries, 0);
    boxKillLevel.assign(sizes.bookEntries, 0);
    weaponBookLevel.assign(sizes.weapons, 0);
    armedCustom.assign(sizes.armedPresets, kEmptyArmedCustom);
    jewelCount.assign(sizes.jewels, EmptyJewelCount(sizes.jewelLevels));
}

void PlayerDT::RepairIndices(const RecordSizes& sizes) {
    for (int32_t* slot : {&wearSkill1, &wearSkill2, &wearSkill3}) RepairSlot(*slot, sizes.skills);
    for (int32_t* slot :
         {&wearTreasure1, &wearTreasure2, &wearTreasure3, &wearTreasure4, &wearTreasure5}) {
        RepairSlot(*slot, sizes.treasures);
    }
    for (int32_t& offer : skillStoreList) RepairSlot(offer, sizes.skills);
    // Costumes have no empty value, so -1 is replaced too: a bad entry at position 1 becomes row
    // 1.
    for (size_t i = 0; i < wearDressList.size(); ++i) {
        const int32_t costume = wearDressList[i];
        if (costume < 0 || costume >= sizes.costumes) wearDressList[i] = static_cast<int32_t>(i);
    }
}

}  // namespace game
