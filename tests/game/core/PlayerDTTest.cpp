/*
 * Pins down three properties of PlayerDT: the values a new character starts with, the agreement
 * between the fallback list sizes and the data tables, and the repair of indices that point
 * outside those tables. The sizes tie the tests together, because they fix both the lengths of the
 * default lists and the last index that repair keeps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/records/PlayerDT.h"
#include "game/core/records/RecordSizes.h"
#include "game/data/DataTables.h"

namespace game {
namespace {

const char* const kZeroJewels = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0";

TEST(PlayerDTTest, NewCharacterStartsWithTheListedDefaults) {
    const PlayerDT record("창고지기");

    EXPECT_EQ(record.nickname, "창고지기");
    EXPECT_EQ(record.gold, 10000);
    EXPECT_EQ(record.coin, 0);
    // Comparing whole vectors checks the length as well as the contents.
    EXPECT_EQ(record.stat, std::vector<int32_t>(29, 0));
    EXPECT_EQ(record.weaponList, std::vector<std::string>{"0000100100100200"});
    EXPECT_TRUE(record.necklaceList.empty());
    EXPECT_TRUE(record.ringList.empty());
    EXPECT_TRUE(record.etcList.empty());
    EXPECT_EQ(record.skillList, std::vector<int32_t>(14, 0));
    EXPECT_EQ(record.treasureList, std::vector<int32_t>(79, 0));
    // An empty slot is -1 because 0 is a valid index.
    for (int32_t slot :
         {record.wearSkill1, record.wearSkill2, record.wearSkill3, record.wearTreasure1,
          record.wearTreasure2, record.wearTreasure3, record.wearTreasure4, record.wearTreasure5}) {
        EXPECT_EQ(slot, -1);
    }
    EXPECT_EQ(record.skillStoreList, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(record.cookingList, std::vector<bool>(40, false));
    std::vector<bool> dresses(47, false);
    // The two costumes owned at the start are the same two that wearDressList puts on.
    dresses[0] = dresses[1] = true;
    EXPECT_EQ(record.dressList, dresses);
    EXPECT_EQ(record.wearDressList, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(record.boxKillCount, std::vector<int32_t>(48, 0));
    EXPECT_EQ(record.boxKillLevel, std::vector<int32_t>(48, 0));
    EXPECT_EQ(record.weaponBookLevel, std::vector<int32_t>(34, 0));
    EXPECT_EQ(record.armedCustom, std::vector<std::string>(3, "0000000000"));
    EXPECT_EQ(record.jewelCount, std::vector<std::string>(14, kZeroJewels));
}

TEST(PlayerDTTest, FallbackSizesAreTheTablesRowCounts) {
    // A default-built RecordSizes must follow the tables: adding a row to one without raising its
    // fallback size fails here.
    const RecordSizes sizes;
    EXPECT_EQ(sizes.weapons, static_cast<int32_t>(MakeWeaponTable().size()));
    EXPECT_EQ(sizes.skills, static_cast<int32_t>(MakeSkillTable().size()));
    EXPECT_EQ(sizes.treasures, static_cast<int32_t>(MakeTreasureTable().size()));
    EXPECT_EQ(sizes.dishes, static_cast<int32_t>(MakeCookingTable().size()));
    EXPECT_EQ(sizes.costumes, static_cast<int32_t>(MakeDressTable().size()));
    EXPECT_EQ(sizes.jewels, static_cast<int32_t>(MakeJewelTable().size()));
    EXPECT_EQ(sizes.jobs, static_cast<int32_t>(MakeJobTable().size()));
}

TEST(PlayerDTTest, RepairIndicesEmptiesSlotsOutsideTheirTables) {
    PlayerDT record("");
    // With 14 skills the valid indices are 0 to 13, so this and the next value sit on either side
    // of the limit. The treasure slots do the same with 78 and 79.
    record.wearSkill1 = 13;  // last skill: kept
    record.wearSkill2 = 14;  // one past the skill table
    record.wearSkill3 = -2;
    record.wearTreasure1 = 78;  // last treasure: kept
    record.wearTreasure5 = 79;
    record.skillStoreList[0] = -1;  // bought: kept
    record.skillStoreList[1] = 1000;
    // 46 is the last of 47 costumes, and 47 is one past it.
    record.wearDressList = {46, 47};

    record.RepairIndices();

    EXPECT_EQ(record.wearSkill1, 13);
    EXPECT_EQ(record.wearSkill2, -1);
    EXPECT_EQ(record.wearSkill3, -1);
    EXPECT_EQ(record.wearTreasure1, 78);
    EXPECT_EQ(record.wearTreasure5, -1);
    EXPECT_EQ(record.skillStoreList[0], -1);
    EXPECT_EQ(record.skillStoreList[1], -1);
    // An untouched entry must keep its value, so repair may not reset the whole list.
    EXPECT_EQ(record.skillStoreList[2], 2);
    // A bad costume index does not become -1 like the other slots. The second place falls back to
    // 1, its value in a new record, while the valid 46 beside it stays.
    EXPECT_EQ(record.wearDressList, (std::vector<int32_t>{46, 1}));
}

}  // namespace
}  // namespace game
