// The bag and the workshop played through the headless program as a player would: walking onto
// their beacons, pressing their buttons, reading what they show, with records set by `prefs set`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

// From the lobby's arrival point (-100, -8): up between the rows of beacons, then across and up
// onto the bag's beacon (-108, 6) or the workshop's (-96, 1).
constexpr const char* kWalkToTheBag =
    "joystick 0 1\nadvance 4.2\njoystick -1 0\nadvance 2.9\njoystick 0 1\nadvance 1.2\n"
    "joystick release\nadvance 0.5\n";
constexpr const char* kWalkToTheWorkshop =
    "joystick 0 1\nadvance 2.4\njoystick 1 0\nadvance 1.45\njoystick 0 1\nadvance 1.0\n"
    "joystick release\nadvance 0.5\n";

// Task 0 (wear a weapon from the bag) and task 7 (an enhancing attempt), done by walking onto
// the beacons and pressing the buttons.
TEST(EquipmentConsoleTest, ANewPlayerWearsAWeaponAndEnhancesItThroughTheBeacons) {
    std::string script = "newgame 창고지기\nadvance 3\nstate\n";
    script += kWalkToTheBag;
    script +=
        "state\n"
        "read Inventory/itemSlotList[0]\n"
        "press Inventory/itemSlotList[0]/Btn\n"
        "press Inventory/Btn_WearEquip\n"
        "state\n"
        "press Tutorial/Btn_Success\n"
        "press Inventory/Btn_Close\n"
        "prefs set tutorial 7\n"
        "advance 1\n";
    script += kWalkToTheWorkshop;
    script +=
        "state\n"
        "press Reinforce/itemSlotList[0]/Btn\n"
        "press Reinforce/Btn_ReinforceBox\n"
        "read Reinforce/reinforceBox\n"
        "press Reinforce/Btn_TryReinforce\n"
        "advance 1\n"
        "state\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto states = AnswersWith(run, "tutorial");
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0]["tutorial"]["step"], 0);
    EXPECT_EQ(states[1]["open"], nlohmann::json::array({"INVENTORY"})) << "the bag's beacon";
    EXPECT_EQ(states[2]["tutorial"]["success"], true) << states[2]["tutorial"];
    EXPECT_EQ(states[2]["tutorial"]["step"], 1);
    EXPECT_TRUE(states[2]["record"]["weaponList"][0].get<std::string>().ends_with("1"));
    EXPECT_EQ(states[3]["open"], nlohmann::json::array({"REINFORCE"})) << "the workshop's beacon";
    EXPECT_EQ(states[3]["tutorial"]["step"], 7);
    EXPECT_EQ(states[4]["tutorial"]["step"], 8);
    EXPECT_EQ(states[4]["tutorial"]["success"], true);

    const auto reads = AnswersWith(run, "children");
    ASSERT_EQ(reads.size(), 2u);
    const auto* count = FindName(reads[0], "countTxt");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ((*count)["shown"], true);
    const auto* chance = FindName(reads[1], "randTxt");
    ASSERT_NE(chance, nullptr);
    EXPECT_EQ((*chance)["text"], "성공확률 100.0%");
    EXPECT_NE(FindHandler(reads[1], "Btn_TryReinforce"), nullptr);
}

TEST(EquipmentConsoleTest, TheBagIsPlayedFromASeededRecordWearSortLockAndSell) {
    // A worn grade-1, a locked grade-2, three grade-3 and a grade-5 weapon.
    const std::string list =
        "000000000150000301_000000000250000310_000000000350000300_"
        "000000000350000300_000000000350000300_000000000550000300";
    std::string script = "newgame 창고지기\nadvance 3\nprefs set tutorial 11\n";
    script += "prefs set weaponList \"" + list + "\"\n";
    script +=
        "widget INVENTORY\n"
        "press Inventory/Btn_Sort\n"
        "read Inventory/itemSlotList[0]\n"
        "press Inventory/Btn_AllSellBox\n"
        "read Inventory/allSellBtnBox\n"
        "press Inventory/Btn_SellBox[4]\n"
        "read Inventory/sellBox\n"
        "press Inventory/Btn_Sell\n"
        "state\n"
        "press Inventory/itemSlotList[1]/Btn\n"
        "press Inventory/Btn_LockEquip\n"
        "press Inventory/Btn_AllSellBox\n"
        "press Inventory/Btn_SellBox[6]\n"
        "state\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto reads = AnswersWith(run, "children");
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_NE(FindName(reads[0], "wearImg"), nullptr);
    EXPECT_EQ((*FindName(reads[0], "wearImg"))["shown"], true) << "the worn one sorts first";
    const auto* upTo4 = FindHandler(reads[1], "Btn_SellBox", 4);
    ASSERT_NE(upTo4, nullptr);
    EXPECT_EQ((*upTo4)["children"][0]["text"], "유적 이하");
    const auto* gold = FindName(reads[2], "goldTxt");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ((*gold)["text"], "150,000") << (*gold);
    EXPECT_EQ((*FindName(reads[2], "redStoneBox"))["shown"], false);

    const auto states = AnswersWith(run, "record");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["record"]["weaponList"].size(), 3u) << "only the three grade-3 sold";
    EXPECT_EQ(states[0]["record"]["etcList"].size(), 0u);
    // The grade-5 one is locked now: nothing is left to sell.
    EXPECT_EQ(states[1]["dialog"]["text"], "판매할 장비가 없습니다");
}

}  // namespace
}  // namespace e2e
