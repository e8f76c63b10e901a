/*
 * Drives the bag screen through console presses and checks three things after them: the texts and
 * boxes on show, the codes in the record, and the values in the store. Each test writes weapon or
 * necklace codes straight into the record and then opens the bag, which fills its slots from them.
 * A press on a slot selects an entry, and the buttons for wearing and selling act on that
 * selection. Bulk sale takes another path: the grade buttons come out first, then the sell box,
 * with a dialog between them when a reinforced entry would go.
 */
#include "game/menus/Inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/records/Necklace.h"
#include "game/menus/ItemSlot.h"
#include "tests/game/menus/EquipmentFixture.h"

namespace game {
namespace {

// Slot reads a cell directly, while Select presses it by its path, so a selection goes through the
// same console checks as a player's press. Slot numbers follow the order of the record's list,
// which lets the tests compare Slot(i) with WeaponAt(i).
class InventoryTest : public EquipmentFixture {
  protected:
    Inventory& bag() { return *Inventory::instance; }
    ItemSlot& Slot(size_t i) { return *bag().itemSlotList[i]; }
    void Select(size_t i) { Press("Inventory/itemSlotList[" + std::to_string(i) + "]/Btn"); }
};

TEST_F(InventoryTest, TheBeaconsSwitchOpensTheWeaponsWithTheWornOneOnTop) {
    // Level 500 stands for 100%, so 750 reads as 150%. The worn weapon is second in the list and
    // stays in slot 1; the box on top shows it in addition.
    record().weaponList = {WeaponCode(2, 480), WeaponCode(4, 750, 3, true)};
    OpenBag();
    EXPECT_TRUE(bag().node().activeSelf());
    EXPECT_TRUE(Slot(0).node().activeSelf());
    EXPECT_TRUE(Slot(1).node().activeSelf());
    EXPECT_FALSE(Slot(2).node().activeSelf());
    EXPECT_EQ(bag().weaponCountTxt->text, "2");
    EXPECT_EQ(bag().maxInvenCountTxt->text, "/" + std::to_string(gm().maxInven));
    EXPECT_TRUE(bag().wearItemInfoBox->node().activeInHierarchy());
    EXPECT_EQ(bag().wearItemInfoBox->qualityTxt->text, "완성도 150%");
    EXPECT_EQ(bag().wearItemInfoBox->reinforceTxt->text, "강화 +3");
    EXPECT_EQ(Slot(1).countTxt->text, "150%");
    EXPECT_TRUE(Slot(1).wearImg->activeSelf());
    EXPECT_EQ(Slot(1).reinforceTxt->text, "+3");
    EXPECT_FALSE(Slot(0).reinforceTxt->node().activeSelf()) << "+0 shows no reinforcement";
    // The picture follows the weapon's row, which WeaponCode sets to 3 unless told otherwise.
    EXPECT_EQ(Slot(0).itemImg->sprite(), "Sprite/Equip/Weapon3");

    Press("Inventory/Btn_EtcCategory");
    EXPECT_FALSE(bag().weaponTopBox->activeSelf());
    EXPECT_FALSE(bag().autoSellBtn->activeSelf());
    // The chosen tab swaps the two colours: its image takes menuColorOn and its text menuColorOff,
    // while the image of a tab not chosen has menuColorOff.
    EXPECT_EQ(bag().categoryImg[2]->color, CanvasManager::instance->menuColorOn);
    EXPECT_EQ(bag().categoryTxt[2]->color, CanvasManager::instance->menuColorOff);
    EXPECT_EQ(bag().categoryImg[0]->color, CanvasManager::instance->menuColorOff);
}

TEST_F(InventoryTest, QualityIsCutToWholePercentAndTheBadgeCountsThreeEqualOptionsFromRelic) {
    struct Case {
        int32_t grade, level;
        std::vector<std::string> stat;
        std::string quality;
        bool badge;
    };
    // Quality is level / 5 with the fraction dropped: 499 gives 99.8 and shows 99%, 503 gives
    // 100.6 and shows 100%. For the badge, three equal options at grade 3 do not count, three at
    // grade 5 do, and two pairs at grade 5 do not.
    const std::vector<Case> cases = {
        {1, 499, {"critical"}, "99%", false},
        {2, 503, {"critical", "critical"}, "100%", false},
        {3, 750, {"critical", "critical", "critical"}, "150%", false},
        {5, 500, {"critical", "critical", "critical", "cooltime", "addGold"}, "100%", true},
        {5, 500, {"critical", "critical", "cooltime", "cooltime", "addGold"}, "100%", false},
    };
    record().weaponList.clear();
    for (const Case& c : cases)
        record().weaponList.push_back(WeaponCode(c.grade, c.level, 0, false, false, c.stat));
    OpenBag();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Slot(i).countTxt->text, cases[i].quality) << i;
        EXPECT_EQ(Slot(i).optionBox->activeSelf(), cases[i].badge) << i;
    }
    // The badge shows how many options are equal, not how many the weapon has, which is five here.
    EXPECT_EQ(Slot(3).optionTxt->text, "3");
}

TEST_F(InventoryTest, WearingKeepsExactlyOneWornAndTakingItOffLeavesNone) {
    record().weaponList = {WeaponCode(1, 500, 0, true), WeaponCode(3), WeaponCode(2)};
    // The fixture starts at tutorial 11, so it is set back to 0 to see the first task completed by
    // wearing.
    gm().SaveTutorial(0);
    OpenBag();
    Select(1);
    EXPECT_TRUE(bag().weaponBtnBox->activeSelf());
    Press("Inventory/Btn_WearEquip");
    EXPECT_EQ(Worn(), 1);
    // One press moves the mark: slot 0 was worn before and nobody took it off by hand, yet a
    // single worn weapon remains.
    EXPECT_TRUE(WeaponAt(1).isWear);
    EXPECT_EQ(gm().LoadTutorial(), 1) << "the first task is wearing a weapon";
    // The store keeps the list as one string, the codes joined by an underscore in list order.
    EXPECT_EQ(scene_.prefs().GetString("weaponList"), gm().ConvertWeapon(WeaponAt(0)) + "_" +
                                                          gm().ConvertWeapon(WeaponAt(1)) + "_" +
                                                          gm().ConvertWeapon(WeaponAt(2)));
    EXPECT_FALSE(bag().weaponBtnBox->activeSelf()) << "the selection ends";
    EXPECT_EQ(Played(2), 1);

    // Wearing ended the selection, so the weapon has to be selected again. The same button now
    // takes it off, because the selected weapon is the worn one.
    Select(1);
    Press("Inventory/Btn_WearEquip");
    EXPECT_EQ(Worn(), 0);
    EXPECT_FALSE(bag().wearItemInfoBox->node().activeSelf());
    EXPECT_EQ(Played(3), 1);
}

TEST_F(InventoryTest, SortingPutsTheWornFirstAndTheRestByGradeAndIsStored) {
    // The worn weapon has the lowest grade, so it can come first only by being worn; the others
    // then follow from high to low as 5, 3, 2.
    record().weaponList = {WeaponCode(3), WeaponCode(1, 500, 0, true), WeaponCode(5),
                           WeaponCode(2)};
    OpenBag();
    Press("Inventory/Btn_Sort");
    std::vector<int32_t> grades;
    for (size_t i = 0; i < 4; ++i) grades.push_back(WeaponAt(i).grade);
    EXPECT_EQ(grades, (std::vector<int32_t>{1, 5, 3, 2}));
    EXPECT_TRUE(WeaponAt(0).isWear);
    // Reading the store back replaces the list in memory, so the next check sees the stored order
    // and not the one left by the press.
    gm().LoadPrefs();
    EXPECT_EQ(gm().GetWeaponGrade(record().weaponList[1]), 5) << "the order reached the store";
}

TEST_F(InventoryTest, BulkSaleSkipsWornAndLockedAndPaysRedStonesAboveRelic) {
    // The grade 1 weapon is worn and the grade 2 one locked, which leaves the three of grade 3 for
    // sale.
    record().weaponList = {WeaponCode(1, 500, 0, true), WeaponCode(2, 500, 0, false, true),
                           WeaponCode(3), WeaponCode(3), WeaponCode(3)};
    const int64_t gold = record().gold;
    OpenBag();
    Press("Inventory/Btn_AllSellBox");
    // The button's index lies one above the grade it is used for here: 4 reaches grade 3, and
    // further down 6 reaches grade 5.
    Press("Inventory/Btn_SellBox[4]");
    EXPECT_TRUE(bag().sellBox->activeSelf());
    EXPECT_TRUE(bag().noticeBox->activeSelf());
    // The count texts and grade boxes start at 0 for grade 1, so [2] is grade 3. Box [0] stays
    // hidden since the one grade 1 weapon is worn.
    EXPECT_EQ(bag().sellGradeCountTxt[2]->text, "3");
    EXPECT_FALSE(bag().sellGradeBox[0]->activeSelf());
    EXPECT_FALSE(bag().sellRedStoneBox->activeSelf());
    Press("Inventory/Btn_Sell");
    EXPECT_EQ(record().weaponList.size(), 2u);
    EXPECT_EQ(record().gold, gold + 3 * gm().GetWeaponSellPrice(3, 500));
    EXPECT_EQ(gm().GetEtcCount("Etc1"), 0);
    EXPECT_EQ(scene_.prefs().GetLong("gold"), record().gold);

    // A grade 5 weapon pays one red stone, held as Etc1, where the three of grade 3 paid gold and
    // none. The worn and the locked weapon are left over both times.
    record().weaponList.push_back(WeaponCode(5));
    Press("Inventory/Btn_Sort");
    Press("Inventory/Btn_AllSellBox");
    Press("Inventory/Btn_SellBox[6]");
    EXPECT_EQ(bag().sellRedStoneTxt->text, "1");
    Press("Inventory/Btn_Sell");
    EXPECT_EQ(record().weaponList.size(), 2u);
    EXPECT_EQ(gm().GetEtcCount("Etc1"), 1);
}

TEST_F(InventoryTest, AReinforcedEntryAsksFirstAndCancellingSellsNothing) {
    // One plain and one +4 weapon of the same grade: a single reinforced entry is enough to raise
    // the question for the whole sale.
    record().weaponList = {WeaponCode(2), WeaponCode(2, 500, 4)};
    OpenBag();
    Press("Inventory/Btn_AllSellBox");
    Press("Inventory/Btn_SellBox[3]");
    EXPECT_EQ(Dialog(), "강화된 장비가 있습니다\n그래도 판매하시겠습니까?");
    CancelDialog();
    EXPECT_FALSE(bag().sellBox->activeSelf());
    EXPECT_EQ(record().weaponList.size(), 2u);

    Press("Inventory/Btn_SellBox[3]");  // the grade buttons are still out
    // Confirming the question only opens the sell box; the weapons go with the press on Btn_Sell
    // after it.
    ConfirmDialog();
    EXPECT_TRUE(bag().sellBox->activeSelf());
    Press("Inventory/Btn_Sell");
    EXPECT_TRUE(record().weaponList.empty());
}

TEST_F(InventoryTest, RefusedSalesSayWhyAndChangeNothing) {
    record().weaponList = {WeaponCode(1, 500, 0, true), WeaponCode(2, 500, 0, false, true)};
    record().necklaceList = {
        gm().ConvertNecklace(Necklace(0, "", 500, 1, 0, {"addGold"}, 0, true, false))};
    // A copy, so that the whole list can be compared at the end; a changed lock or worn mark would
    // show as well as a missing weapon.
    const auto before = record().weaponList;
    OpenBag();
    Select(0);
    Press("Inventory/Btn_SellBox");
    EXPECT_EQ(Dialog(), "착용, 잠금 무기는 판매할 수 없습니다");
    ConfirmDialog();
    Select(1);
    Press("Inventory/Btn_SellBox");
    EXPECT_EQ(Dialog(), "착용, 잠금 무기는 판매할 수 없습니다");
    ConfirmDialog();
    Press("Inventory/Btn_AllSellBox");
    // Index 6 reaches the highest grade used here, yet with one weapon worn and the other locked
    // nothing is left to sell.
    Press("Inventory/Btn_SellBox[6]");
    EXPECT_EQ(Dialog(), "판매할 장비가 없습니다");
    ConfirmDialog();
    Press("Inventory/Btn_NecklaceCategory");
    Press("Inventory/itemSlotList[0]/Btn");
    Press("Inventory/Btn_SellBox");
    EXPECT_EQ(Dialog(), "착용, 잠금 목걸이는 판매할 수 없습니다");
    ConfirmDialog();
    gm().SaveTutorial(0);
    Press("Inventory/Btn_WeaponCategory");
    // Slot 1 is still locked, so this message also shows that the unfinished tutorial is reported
    // ahead of the lock.
    Select(1);
    Press("Inventory/Btn_SellBox");
    EXPECT_EQ(Dialog(), "듀토리얼이 완료되면 판매 가능합니다");
    EXPECT_EQ(record().weaponList, before);
    EXPECT_FALSE(bag().sellBox->activeSelf());
}

TEST_F(InventoryTest, TheAutoSaleSliderNamesTheGradesAndStoresItsValue) {
    OpenBag();
    Press("Inventory/Btn_AutoSellBox");
    // A value of 0 on the slider means that nothing is sold automatically.
    EXPECT_EQ(bag().autoSellNoticeTxt->text, "자동 판매를 하지 않습니다");
    EXPECT_FALSE(console_.Execute("press Inventory/autoSellSlider 3").contains("error"));
    EXPECT_EQ(bag().autoSellNoticeTxt->text,
              gm().GetGradeName(3) + " 이하의 무기를 자동 판매합니다");
    EXPECT_EQ(bag().autoSellNoticeTxt->color, engine::Color(0.63f, 0.3f, 1.0f, 1));
    // Despite its name this button keeps the slider's value: 3 is in the store after it closes the
    // box.
    Press("Inventory/Btn_CancelAutoSellBox");
    EXPECT_EQ(gm().LoadAutoSell(), 3);
    EXPECT_FALSE(bag().autoSellBox->activeSelf());
}

TEST_F(InventoryTest, TheBackKeyClosesTheAutoSaleBoxAndStoresItsValueAsItsButtonDoes) {
    OpenBag();
    Press("Inventory/Btn_AutoSellBox");
    EXPECT_FALSE(console_.Execute("press Inventory/autoSellSlider 2").contains("error"));
    // The back key takes the topmost box alone, and the value 2 must not be lost on this way out.
    console_.Execute("key back");
    EXPECT_FALSE(bag().autoSellBox->activeSelf());
    EXPECT_TRUE(bag().node().activeSelf()) << "the bag under it stays open";
    EXPECT_EQ(gm().LoadAutoSell(), 2);
}

TEST_F(InventoryTest, TheBulkSaleNoticeSitsUnderTheSellBoxTitleBar) {
    record().weaponList = {WeaponCode(2), WeaponCode(3)};
    OpenBag();
    Press("Inventory/Btn_AllSellBox");
    Press("Inventory/Btn_SellBox[6]");
    const auto bar = console_.Execute("locate Inventory/sellBox/window/titleBar");
    const auto notice = console_.Execute("locate Inventory/sellBox/window/noticeBox/noticeTxt");
    // An ASSERT, since the position of a notice that is not shown would say nothing about the
    // layout.
    ASSERT_EQ(notice.value("shown", false), true) << notice;
    // In rect, [1] is the top edge and [3] the height, so their sum is the lower edge of the title
    // bar; the notice may touch it but not reach above it.
    EXPECT_GE(notice["rect"][1].get<float>(),
              bar["rect"][1].get<float>() + bar["rect"][3].get<float>());
}

TEST_F(InventoryTest, DamagedCodesShowAsWhatTheyDecodeToAndDoNotSpread) {
    // The last but one names weapon kind 999, which the table does not hold.
    record().weaponList = {"12ab", "9999999999999999999999",
                           WeaponCode(2, 500, 0, false, false, {}, 0, 999), WeaponCode(2)};
    const auto before = record().weaponList;
    OpenBag();
    EXPECT_TRUE(Slot(0).node().activeSelf());
    EXPECT_TRUE(Slot(1).node().activeSelf());
    Select(1);
    EXPECT_TRUE(bag().curItemInfoBox->node().activeSelf());
    Select(2);
    EXPECT_FALSE(Slot(2).itemImg->node().activeSelf()) << "no picture rather than a blank square";
    EXPECT_FALSE(bag().curItemInfoBox->itemImg->node().activeSelf());
    EXPECT_TRUE(Slot(3).itemImg->node().activeSelf());
    Press("Inventory/Btn_Sort");
    Press("Inventory/Btn_WeaponCategory");
    // Sorting and showing the tab again must neither drop a damaged entry nor add one. The good
    // code is looked up by its text, because sorting may move it.
    EXPECT_EQ(record().weaponList.size(), before.size());
    EXPECT_EQ(std::count(record().weaponList.begin(), record().weaponList.end(), before[3]), 1);
}

TEST_F(InventoryTest, AHandlerOfAHiddenBoxDoesNothing) {
    record().weaponList = {WeaponCode(2), WeaponCode(3)};
    OpenBag();
    // The console refuses a button that is not shown. The direct calls further down go round that
    // refusal and reach the handlers' own checks.
    EXPECT_TRUE(console_.Execute("press Inventory/Btn_Sell").contains("error"));
    EXPECT_TRUE(console_.Execute("press Inventory/Btn_WearEquip").contains("error"));
    // A bulk sale opened and cancelled: called straight, the handlers of the closed boxes act
    // on nothing.
    Press("Inventory/Btn_AllSellBox");
    Press("Inventory/Btn_SellBox[6]");
    Press("Inventory/Btn_CancelSellBox");
    bag().Btn_Sell();
    // Cancelling the sell box has put the grade buttons away too, so this call must not open the
    // box again.
    bag().Btn_SellBox(6);
    bag().Btn_WearEquip();
    bag().Btn_LockEquip();
    EXPECT_EQ(record().weaponList.size(), 2u);
    EXPECT_FALSE(bag().sellBox->activeSelf());
    EXPECT_EQ(Worn(), 0);
    EXPECT_FALSE(WeaponAt(0).isLock);
}

}  // namespace
}  // namespace game
