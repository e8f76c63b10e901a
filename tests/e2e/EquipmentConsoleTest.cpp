// The bag and the workshop played through the headless program as a player would: walking onto
// their beacons, pressing their buttons, reading what they show, with records set by `prefs set`.
#include <gtest/gtest.h>

#include <algorithm>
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
// The joystick is held for fixed times, so the route depends on the walking speed: 4 across in
// 1.45 s is the pace of the bag's walk, 8 across in 2.9 s. A change of speed or of a beacon's
// place means new times here. The release comes before the last half second, so the figure stands
// still while the beacon answers.
constexpr const char* kWalkToTheWorkshop =
    "joystick 0 1\nadvance 2.4\njoystick 1 0\nadvance 1.45\njoystick 0 1\nadvance 1.0\n"
    "joystick release\nadvance 0.5\n";

// A number written at `at` in an item code, `n` digits long (reinforce 7-8, union 0-1).
int Digits(const nlohmann::json& code, size_t at, size_t n) {
    // Positions count from 0, and std::stoi reads base ten, so leading zeros do no harm: in
    // "000033312350000400" the two digits at 7 are "12", giving 12. It throws when the value is no
    // string or the code is too short to hold a digit at that place.
    return std::stoi(code.get<std::string>().substr(at, n));
}
int Reinforce(const nlohmann::json& code) {
    return Digits(code, 7, 2);
}
int Union(const nlohmann::json& code) {
    return Digits(code, 0, 2);
}

// Task 0 (wear a weapon from the bag) and task 7 (an enhancing attempt), done by walking onto
// the beacons and pressing the buttons.
TEST(EquipmentConsoleTest, ANewPlayerWearsAWeaponAndEnhancesItThroughTheBeacons) {
    std::string script = "newgame 창고지기\nadvance 3\nstate\n";
    script += kWalkToTheBag;
    // The item is selected before it is worn, and the tutorial's success button and the bag are
    // closed before the next walk. Wearing the weapon moves the tutorial from 0 to 1; the record
    // is then set straight to 7, so the steps between need not be played.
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
    // The answers keep the order of the script's `state` lines: 0 at the start, 1 on the bag's
    // beacon, 2 after wearing, 3 on the workshop's beacon, 4 after the attempt. A `state` line
    // added to the script shifts these indices, and the count below catches that.
    const auto states = AnswersWith(run, "tutorial");
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0]["tutorial"]["step"], 0);
    EXPECT_EQ(states[1]["open"], nlohmann::json::array({"INVENTORY"})) << "the bag's beacon";
    EXPECT_EQ(states[2]["tutorial"]["success"], true) << states[2]["tutorial"];
    EXPECT_EQ(states[2]["tutorial"]["step"], 1);
    // The last digit of an item code is the worn mark.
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
    // At 100% the attempt cannot fail, so the step from 7 to 8 above does not hang on the seed.
    EXPECT_EQ((*chance)["text"], "성공확률 100.0%");
    EXPECT_NE(FindHandler(reads[1], "Btn_TryReinforce"), nullptr);
}

// A bulk sale passes over worn and locked items whatever their grade. The sale up to grade 4
// reaches the first five entries yet takes just the three of grade 3; once the grade-5 weapon is
// locked, the sale up to grade 6 finds nothing.
TEST(EquipmentConsoleTest, TheBagIsPlayedFromASeededRecordWearSortLockAndSell) {
    // A worn grade-1, a locked grade-2, three grade-3 and a grade-5 weapon.
    const std::string list =
        "000000000150000301_000000000250000310_000000000350000300_"
        "000000000350000300_000000000350000300_000000000550000300";
    std::string script = "newgame 창고지기\nadvance 3\nprefs set tutorial 11\n";
    script += "prefs set weaponList \"" + list + "\"\n";
    // The sort puts the worn weapon in slot 0 and leaves the grade-5 one in slot 1 after the sale,
    // which is the slot locked further down. Without the sort the lock would fall on another item
    // and the last sale would go through.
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
    const auto* worn = FindName(reads[0], "wearImg");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ((*worn)["shown"], true) << "the worn one sorts first";
    const auto* upTo4 = FindHandler(reads[1], "Btn_SellBox", 4);
    ASSERT_NE(upTo4, nullptr);
    EXPECT_EQ((*upTo4)["children"][0]["text"], "유적 이하");
    const auto* gold = FindName(reads[2], "goldTxt");
    ASSERT_NE(gold, nullptr);
    // The three sold weapons have the same code, so each brings 50,000.
    EXPECT_EQ((*gold)["text"], "150,000") << (*gold);
    const auto* redStone = FindName(reads[2], "redStoneBox");
    ASSERT_NE(redStone, nullptr);
    EXPECT_EQ((*redStone)["shown"], false);

    const auto states = AnswersWith(run, "record");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["record"]["weaponList"].size(), 3u) << "only the three grade-3 sold";
    EXPECT_EQ(states[0]["record"]["etcList"].size(), 0u);
    // The grade-5 one is locked now: nothing is left to sell.
    EXPECT_EQ(states[1]["dialog"]["text"], "판매할 장비가 없습니다");
}

// One item sold by itself, a bulk sale that holds a reinforced entry (asked first; cancelled,
// then confirmed), and the automatic sale chosen on the slider and applied on a real floor.
TEST(EquipmentConsoleTest, TheBagSellsOneItemAsksBeforeAReinforcedOneAndSellsDropsByItself) {
    // A grade-3 weapon, a grade-2 one at +5, the worn grade-1 one.
    std::string script =
        "newgame 창고지기\nadvance 3\nprefs set tutorial 11\nprefs set gold 0\n"
        "prefs set weaponList \"000000000350000300_000000005250000300_000000000150000301\"\n"
        "call GetWeaponSellPrice 3 500\n"
        "widget INVENTORY\n"
        "press Inventory/itemSlotList[0]/Btn\n"
        "press Inventory/Btn_SellBox\n"
        "read Inventory/sellBox\n"
        "press Inventory/Btn_Sell\n"
        "state\n"
        "press Inventory/Btn_AllSellBox\n"
        "press Inventory/Btn_SellBox[6]\n"
        "state\n"
        "press Message/cancelBtnBox\n"
        "state\n"
        "press Inventory/Btn_SellBox[6]\n"
        "press Message/btn\n"
        "press Inventory/Btn_Sell\n"
        "state\n"
        "press Inventory/Btn_AutoSellBox\n"
        "press Inventory/autoSellSlider 6\n"
        "read Inventory/autoSellNoticeTxt\n"
        "press Inventory/Btn_CancelAutoSellBox\n"
        "prefs autoSell\n"
        "press Inventory/Btn_Close\n"
        "advance 1\n";
    script += kWalkToTheStageBeacon;
    script += "press Stage/stageSelectBoxList[0]/Enter\nadvance 2\nstate\n";
    // One look a second over 30 seconds in each of three rooms gives 90 states. Looking this often
    // matters because a state lists just the recent sound effects, and a pickup that dropped off
    // the list between two looks could not be counted.
    constexpr int kRooms = 3, kLooks = 30;
    for (int room = 0; room < kRooms; ++room) {
        for (int look = 0; look < kLooks; ++look) script += "advance 1\nstate\n";
        if (room + 1 < kRooms) script += "call MoveStage\nadvance 2\n";
    }
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(NoErrorAnswers(run));

    // The game is asked for its own price of grade 3 at 500, the three digits after the grade in
    // the code, so the test follows a change of the price table. It is the first `call` in the
    // script, hence the first result; the calls to MoveStage come later.
    const int64_t price = AnswersWith(run, "result").at(0)["result"];
    const auto reads = AnswersWith(run, "children");
    ASSERT_EQ(reads.size(), 2u);
    const auto* gold = FindName(reads[0], "goldTxt");
    const auto* notice = FindName(reads[0], "noticeBox");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(notice, nullptr);
    std::string shown = (*gold)["text"];
    // The box writes thousands separators, so "50,000" has to become "50000" before it is
    // compared.
    std::erase(shown, ',');
    EXPECT_EQ(shown, std::to_string(price)) << "the sell price of a grade-3 weapon";
    EXPECT_EQ((*notice)["shown"], false) << "one item, no bulk notice";
    EXPECT_EQ(reads[1]["text"], "신화 이하의 무기를 자동 판매합니다");

    const auto states = AnswersWith(run, "record");
    // The first five states are: after the single sale, at the question, after cancelling, after
    // the confirmed sale, and on arrival at the stage. The 90 looks begin at index 5.
    ASSERT_EQ(states.size(), 5u + kRooms * kLooks);
    EXPECT_EQ(states[0]["record"]["weaponList"].size(), 2u);
    EXPECT_EQ(states[0]["record"]["gold"], price);
    EXPECT_EQ(states[1]["dialog"]["text"], "강화된 장비가 있습니다\n그래도 판매하시겠습니까?");
    EXPECT_EQ(states[1]["dialog"]["button"], "판매");
    EXPECT_EQ(states[2]["record"]["weaponList"].size(), 2u) << "cancelled: nothing sold";
    EXPECT_EQ(states[2]["inventory"]["open"], nlohmann::json::array({"allSellBtnBox"}))
        << "the grade buttons wait for another choice";
    EXPECT_EQ(states[3]["record"]["weaponList"], nlohmann::json::array({"000000000150000301"}))
        << "only the worn one is left";
    // `prefs autoSell` is the last prefs line of the script, so its answer is the last one with a
    // key. The value is read after the slider's box was closed by its cancel button, which shows
    // that closing keeps the choice.
    EXPECT_EQ(AnswersWith(run, "key").back()["value"], 6);

    // On the floor: every equipment pickup plays sound 8; a weapon among them is sold, so the
    // bag never grows, while a necklace would still come in.
    int pickups = 0;
    int64_t heard = states[4]["sound"]["effectTotal"];
    const size_t necklaces = states[4]["record"]["necklaceList"].size();
    for (size_t i = 5; i < states.size(); ++i) {
        const nlohmann::json& s = states[i];
        EXPECT_EQ(s["area"], "STAGE");
        EXPECT_EQ(s["record"]["weaponList"].size(), 1u) << "a dropped weapon entered the bag";
        const auto& recent = s["sound"]["effects"];
        const int64_t total = s["sound"]["effectTotal"];
        ASSERT_LE(total - heard, static_cast<int64_t>(recent.size())) << "effects went unseen";
        // The newest effects stand at the end of the list, and total - heard of them are new since
        // the last look: with 8 listed and 2 new, k runs over 6 and 7. The assertion above must
        // come first, since a larger difference would wrap the unsigned start index.
        for (size_t k = recent.size() - static_cast<size_t>(total - heard); k < recent.size(); ++k)
            pickups += recent[k] == 8;
        heard = total;
    }
    const size_t keptNecklaces = states.back()["record"]["necklaceList"].size() - necklaces;
    // Pickups that did not end as necklaces in the bag must have been sold: 5 pickups and 3 new
    // necklaces leave 2 weapons. Without this check the test would also pass on a floor where no
    // weapon fell.
    EXPECT_GT(static_cast<size_t>(pickups), keptNecklaces) << "no weapon dropped on this floor";
}

// Enhancing from +0 in continuous mode until the red stone runs short, a transfer of +30 onto
// +12, one fusion accepted and one declined, and the extraction of a relic with four equal
// options, all from one seeded record.
TEST(EquipmentConsoleTest, TheWorkshopEnhancesTransfersFusesAndExtractsASeededRecord) {
    // 0: worn grade 2 at +0; 1, 2: grade 3 at +12 and +30; 3, 4: fusion targets at +99 (grades
    // 5 and 6); 5: a relic with critical x4 and addGold; 6, 7: +99 legends to sacrifice.
    const std::string list =
        "000003300250000301_000033312350000400_000033330350000500_003333399550000600_"
        "004444499650000700_006333300450000800_001111199550000900_002222299550001000";
    std::string script = "newgame 창고지기\nadvance 3\nprefs set tutorial 11\n";
    script += "prefs set weaponList \"" + list + "\"\n";
    // Slots in the transfer and fusion lists carry the same index as the weapon list. The first
    // fusion uses up entry 6, so entry 7 moves down and the second fusion presses slot 6 again.
    // Entries 0 to 5 keep their places until the relic at 5 is extracted. The record holds one
    // mirror (material 4) for the transfer and no red stone, and enough gold that it does not end
    // the enhancing first.
    script +=
        "prefs set etcList \"001004\"\n"
        "prefs set gold 1000000000000\n"
        "widget REINFORCE\n"
        "press Reinforce/itemSlotList[0]/Btn\n"
        "press Reinforce/Btn_ReinforceBox\n"
        "press Reinforce/continuToggle\n"
        "press Reinforce/Btn_TryReinforce\n"
        "state\n"
        "advance 30\n"
        "state\n"
        "press Message/btn\n"
        "press Reinforce/Btn_EffectCancel\n"
        "press Reinforce/window/reinforceBox/Btn_Cancel\n"
        "press Reinforce/itemSlotList[1]/Btn\n"
        "press Reinforce/Btn_TransferBox\n"
        "press Reinforce/transferItemSlotList[2]/Btn\n"
        "press Reinforce/Btn_Transfer\n"
        "advance 6\n"
        "state\n"
        "press Reinforce/itemSlotList[3]/Btn\n"
        "press Reinforce/Btn_UnionBox\n"
        "press Reinforce/unionItemSlotList[6]/Btn\n"
        "read Reinforce/union_successTxt\n"
        "press Reinforce/Btn_TryUnion\n"
        "advance 6\n"
        "state\n"
        "press Reinforce/Btn_UnionSuccess\n"
        "press Reinforce/itemSlotList[4]/Btn\n"
        "press Reinforce/Btn_UnionBox\n"
        "press Reinforce/unionItemSlotList[6]/Btn\n"
        "press Reinforce/Btn_TryUnion\n"
        "advance 6\n"
        "press Reinforce/Btn_UnionCancel\n"
        "state\n"
        "press Reinforce/window/unionBox/Btn_Cancel\n"
        "press Reinforce/itemSlotList[5]/Btn\n"
        "press Reinforce/Btn_ExtractBox\n"
        "read Reinforce/extractBox\n"
        "press Reinforce/Btn_TryExtract\n"
        "state\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(NoErrorAnswers(run));
    const auto states = AnswersWith(run, "record");
    ASSERT_EQ(states.size(), 6u);
    auto weapons = [&](size_t i) { return states[i]["record"]["weaponList"]; };

    EXPECT_EQ(states[0]["reinforce"]["busy"], true);
    EXPECT_EQ(states[0]["reinforce"]["enhancing"]["continuous"], true);
    // Levels below +10 ask for no red stone, and the record has none, so the continuous run stops
    // by itself at +10 with the dialog checked next.
    EXPECT_EQ(Reinforce(weapons(1)[0]), 10) << "continuous from +0 up to the red stone";
    EXPECT_EQ(states[1]["dialog"]["text"], "붉은 강화석이 부족합니다");
    EXPECT_EQ(states[1]["reinforce"]["busy"], false);

    EXPECT_EQ(Reinforce(weapons(2)[1]), 30) << "the target takes the source's level";
    EXPECT_EQ(Reinforce(weapons(2)[2]), 0);
    EXPECT_EQ(states[2]["record"]["etcList"].size(), 0u) << "the one mirror is spent";

    const auto reads = AnswersWith(run, "children");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0]["text"], "<size=28>성공확률</size>\n<size=36>100%</size>");
    EXPECT_EQ(weapons(3).size(), 7u) << "the sacrifice is gone";
    // The sacrifice is taken as soon as the fusion runs, while the box that offers the result is
    // still open. Accepting or declining decides only about the target.
    EXPECT_NE(std::find(states[3]["reinforce"]["open"].begin(),
                        states[3]["reinforce"]["open"].end(), "unionSuccessBox"),
              states[3]["reinforce"]["open"].end());
    // This is a copy, as it must be: weapons() returns a temporary list that is gone at the end of
    // the line. The target went in as fusion 0 at +99 and comes out as fusion 1 at +1.
    const auto fused = weapons(4)[3];
    EXPECT_EQ(Union(fused), 1);
    EXPECT_EQ(Reinforce(fused), 1) << "a fused item starts again at +1";
    EXPECT_EQ(weapons(4)[4], "004444499650000700") << "declined: the target is as it was";
    EXPECT_EQ(weapons(4).size(), 6u) << "and its sacrifice is gone all the same";

    // The relic's option digits are 6, 3, 3, 3, 3; its four equal ones make a level 2 jewel. In
    // the jewel row the first number counts level 1, so the 1 checked below stands second.
    const auto* jewelLevel = FindName(reads[1], "extract_jewelLevelTxt");
    ASSERT_NE(jewelLevel, nullptr);
    EXPECT_EQ((*jewelLevel)["text"], "2단계 보석");
    // Eight weapons less two sacrifices and the extracted relic.
    EXPECT_EQ(weapons(5).size(), 5u);
    // The critical jewel (row 2) at level 2.
    EXPECT_EQ(states[5]["record"]["jewelCount"][2], "0_1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
}

// A hammer on the worn weapon after its question, a material that is not used here, and the
// waffle with its prize a moment later.
TEST(EquipmentConsoleTest, MaterialsAreUsedFromTheBag) {
    // A material entry is a three-digit count and a three-digit number: "005010" is five of
    // material 10. Spending one of five hammers leaves the entry in place, and the single waffle
    // stands last, so slots 0, 1 and 2 stay valid through the script.
    const std::string script =
        "newgame 창고지기\nadvance 3\nprefs set tutorial 11\n"
        "prefs set weaponList \"000000000110000301\"\n"
        "prefs set etcList \"005010_003001_001016\"\n"
        "widget INVENTORY\n"
        "press Inventory/Btn_EtcCategory\n"
        "press Inventory/itemSlotList[0]/Btn\n"
        "press Inventory/Btn_UseEtc\n"
        "state\n"
        "press Message/btn\n"
        "state\n"
        "press Inventory/itemSlotList[1]/Btn\n"
        "press Inventory/Btn_UseEtc\n"
        "state\n"
        "press Message/btn\n"
        "press Inventory/itemSlotList[2]/Btn\n"
        "press Inventory/Btn_UseEtc\n"
        "state\n"
        "advance 0.5\n"
        "state\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(NoErrorAnswers(run));
    const auto states = AnswersWith(run, "record");
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0]["dialog"]["text"], "착용 중인 무기에 사용하시겠습니까?");
    EXPECT_EQ(states[0]["dialog"]["button"], "사용");
    EXPECT_EQ(states[1]["record"]["etcList"][0], "004010") << "one hammer is spent";
    const int level = Digits(states[1]["record"]["weaponList"][0], 10, 3);
    // The hammer may fail, so both outcomes pass and the test does not depend on the seed; the
    // hammer is spent either way.
    EXPECT_TRUE(level == 100 || level == 105) << "level 100, raised by 5 or left";
    EXPECT_EQ(states[2]["dialog"]["text"], "여기서는 사용할 수 없습니다");
    EXPECT_EQ(states[2]["record"]["etcList"][1], "003001") << "a red stone is not used here";
    // This state is taken before any time passes, so it shows the wait itself: the waffle has
    // already left the list while loading is on. Half a second later loading is over.
    EXPECT_EQ(states[3]["loading"]["loading"], true) << "the waffle is being eaten";
    EXPECT_EQ(states[3]["record"]["etcList"].size(), 2u) << "the last waffle is gone";
    EXPECT_EQ(states[4]["loading"]["loading"], false);
    EXPECT_EQ(states[4]["inventory"]["open"], nlohmann::json::array())
        << "the used-up stack's selection is gone";
}

}  // namespace
}  // namespace e2e
