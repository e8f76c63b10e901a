/*
 * Builds a filled-in PlayerDT by starting from a new character and overwriting its scalars and
 * chosen list entries, often the last one, where a wrong length would show.
 */
#pragma once

#include "game/core/records/PlayerDT.h"

namespace game {

// Every field away from its default, so a field the JSON forgets shows up as a difference.
inline PlayerDT PlayedRecord() {
    PlayerDT record("창고지기");
    // Close to the signed 64-bit limit of about 9.22e18, so a narrower integer could not hold it.
    record.gold = 9'000'000'000'000'000'000;
    record.coin = 1234;
    // Each entry gets a different value, so swapped positions show up; entry 28 holds 196.
    for (size_t i = 0; i < record.stat.size(); ++i) record.stat[i] = static_cast<int32_t>(i * 7);
    record.weaponList = {"000000000101001200", "110034521505123410"};
    record.necklaceList = {"000000000202002301"};
    record.ringList = {"1"};
    record.etcList = {"012003", "499000"};
    record.skillList[13] = 100;
    record.treasureList[78] = 5;
    record.wearSkill1 = 1;
    record.wearSkill2 = 2;
    record.wearSkill3 = 3;
    record.wearTreasure1 = 10;
    record.wearTreasure2 = 20;
    record.wearTreasure3 = 30;
    record.wearTreasure4 = 40;
    record.wearTreasure5 = 50;
    record.skillStoreList[4] = -1;
    record.cookingList[13] = true;
    // Costume 1 is owned by default, so false is the changed value here.
    record.dressList[1] = false;
    record.dressList[46] = true;
    record.wearDressList = {5, 46};
    record.boxKillCount[47] = 100000;
    record.boxKillLevel[0] = 25;
    record.weaponBookLevel[33] = 3;
    record.armedCustom[2] = "1010012345";
    record.jewelCount[13] = "1_2_3_4_5_6_7_8_9_10_11_12_13_14_15_16_17_18_19_20";
    return record;
}

}  // namespace game
