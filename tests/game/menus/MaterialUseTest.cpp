// The materials tab's use button: each usable material once, each refusal once.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/menus/Inventory.h"
#include "game/menus/ItemSlot.h"
#include "game/ui/Loading.h"
#include "tests/game/menus/EquipmentFixture.h"

namespace game {
namespace {

// Each test puts one material into the bag through Use, answers the dialog if there is one, and
// reads what became of the record, the store and the notices.
class MaterialUseTest : public EquipmentFixture {
  protected:
    // The lists of the started game are emptied, so that a worn weapon or a material exists only
    // if the test adds it.
    void SetUp() override {
        EquipmentFixture::SetUp();
        record().etcList.clear();
        record().weaponList.clear();
    }
    // Holds `count` of the material alone in the tab, selects it and presses the use button.
    void Use(const std::string& engName, int32_t count = 5) {
        // Clearing first makes the count exact and puts the material into slot 0, the one pressed
        // below. It also drops any material won by an earlier Use in the same test.
        record().etcList.clear();
        gm().SetEtc(engName, count);
        gm().SaveEtcList();
        // The switch closes a bag that is already open, so it is used only when the bag is shut.
        if (!Inventory::instance->node().activeSelf()) console_.Execute("widget INVENTORY");
        Press("Inventory/Btn_EtcCategory");
        Press("Inventory/itemSlotList[0]/Btn");
        Press("Inventory/Btn_UseEtc");
    }
    int32_t Held(const std::string& engName) { return gm().GetEtcCount(engName); }
};

TEST_F(MaterialUseTest, EveryRefusalSaysWhyAndUsesNothing) {
    struct Case {
        std::string engName;
        std::string weapon;  // worn weapon code, or none
        std::string dialog;
    };
    // Each hammer is refused once the weapon's level is at that hammer's limit: 500 for Etc10, 650
    // for Etc11, 700 for Etc12 and 750 for Etc17. The cases without a weapon rely on the started
    // game having no worn necklace and no treasure on show.
    const std::vector<Case> cases = {
        {"Etc5", "", "전시된 보물이 없습니다"},
        {"Etc10", "", "착용 중인 무기가 없습니다"},
        {"Etc14", "", "착용 중인 무기가 없습니다"},
        {"Etc19", "", "착용 중인 목걸이가 없습니다"},
        {"Etc10", WeaponCode(3, 500, 0, true),
         "착용 중인 무기의 완성도가 높아\n돌망치로는 할 수 없습니다"},
        {"Etc11", WeaponCode(3, 650, 0, true),
         "착용 중인 무기의 완성도가 높아\n쇠망치로는 할 수 없습니다"},
        {"Etc12", WeaponCode(3, 700, 0, true),
         "착용 중인 무기의 완성도가 높아\n은망치로는 할 수 없습니다"},
        {"Etc17", WeaponCode(3, 750, 0, true),
         "착용 중인 무기의 완성도가 높아\n금망치로는 할 수 없습니다"},
        {"Etc1", "", "여기서는 사용할 수 없습니다"},
        {"Etc0", "", "여기서는 사용할 수 없습니다"},
    };
    for (const Case& c : cases) {
        // The weapon of the previous case has to go, or a case that expects no worn weapon would
        // find one.
        record().weaponList.clear();
        if (!c.weapon.empty()) record().weaponList.push_back(c.weapon);
        Use(c.engName);
        EXPECT_EQ(Dialog(), c.dialog) << c.engName;
        ConfirmDialog();
        EXPECT_EQ(Held(c.engName), 5) << c.engName;
    }
    // The worn necklace is added after the loop because the Etc19 case needs none; at level 600 it
    // is at the limit of Etc20.
    record().necklaceList = {
        gm().ConvertNecklace(Necklace(0, "", 600, 5, 0, {"addGold"}, 0, true, false))};
    Use("Etc20");
    EXPECT_EQ(Dialog(), "착용 중인 목걸이의 완성도가 높아\n금도끼로는 할 수 없습니다");
    ConfirmDialog();
    // A full bag refuses Etc16, whose prize can be a weapon.
    record().weaponList.assign(static_cast<size_t>(gm().maxInven), WeaponCode(1));
    Use("Etc16");
    EXPECT_EQ(Dialog(), "가방을 비우고 시도해주세요");
    EXPECT_EQ(Held("Etc16"), 5);
}

TEST_F(MaterialUseTest, AHammerRaisesTheWornWeaponToItsLimitAtMost) {
    record().weaponList = {WeaponCode(3, 498, 0, true)};
    int32_t uses = 0;
    // A use can fail and leave the level at 498, so it is repeated until the level moves. The
    // bound of 40 ends the loop if it never does, and the check on 500 then fails.
    while (WeaponAt(0).level == 498 && uses < 40) {
        Use("Etc10");
        EXPECT_EQ(Dialog(), "착용 중인 무기에 사용하시겠습니까?");
        ConfirmDialog();
        ++uses;
        // Use puts back five each time, so 4 means that one hammer was spent, whether it worked or
        // not.
        EXPECT_EQ(Held("Etc10"), 4);
    }
    EXPECT_EQ(WeaponAt(0).level, 500) << "498 + 5 held at the stone hammer's 500";
    EXPECT_EQ(Played(47), 1);
    // The loop stops at the first success, so every use before it was a failure: uses - 1 of them.
    EXPECT_EQ(Played(48), uses - 1);
    EXPECT_EQ(scene_.prefs().GetString("weaponList"), record().weaponList[0]);
    Use("Etc11");  // the iron hammer still goes above 500
    EXPECT_EQ(Dialog(), "착용 중인 무기에 사용하시겠습니까?");
}

TEST_F(MaterialUseTest, CandiesRerollTheOptionsAndKeepTheirNumber) {
    record().weaponList = {WeaponCode(5, 500, 0, true)};
    // Etc14 rerolls all the options and Etc15, further down, the last one alone.
    Use("Etc14");
    EXPECT_EQ(Dialog(), "착용 중인" + gm().GetGradeName(5) + " 무기에 사용하시겠습니까?");
    ConfirmDialog();
    EXPECT_EQ(WeaponAt(0).stat.size(), 5u);
    const auto before = WeaponAt(0).stat;
    Use("Etc15");
    ConfirmDialog();
    const auto after = WeaponAt(0).stat;
    ASSERT_EQ(after.size(), 5u);
    // The range stops one short of the end and compares the first four of the five. The last is
    // left out of the check, as a reroll may draw the same option again.
    EXPECT_TRUE(std::equal(before.begin(), before.end() - 1, after.begin())) << "only the last";
    EXPECT_EQ(Played(75), 2);
}

// The question stays up while the player opens the weapons: the answer uses the candy and the
// weapons tab shows the weapons, the rerolled one among them.
TEST_F(MaterialUseTest, AnAnswerGivenOnAnotherTabRefreshesThatTab) {
    record().weaponList = {WeaponCode(5, 500, 0, true), WeaponCode(2)};
    // A single candy, so that its use empties the materials tab while the weapons tab is on show.
    Use("Etc14", 1);
    Press("Inventory/Btn_WeaponCategory");
    ConfirmDialog();
    EXPECT_EQ(Held("Etc14"), 0);
    EXPECT_EQ(Played(75), 1);
    Inventory& bag = *Inventory::instance;
    EXPECT_EQ(bag.curItem, EnumItem::WEAPON);
    EXPECT_TRUE(bag.itemSlotList[1]->node().activeSelf());
    EXPECT_FALSE(bag.itemSlotList[2]->node().activeSelf()) << "two weapons, no materials";
    EXPECT_EQ(bag.itemSlotList[0]->item, EnumItem::WEAPON);
}

TEST_F(MaterialUseTest, TheDocumentRaisesEveryBookCounterWithoutTheNetworkCheck) {
    record().boxKillCount[5] = 7;
    // No dialog is confirmed here: the press in Use is already the whole use.
    Use("Etc13", 1);
    // Each counter grows by 100: 7 becomes 107, and one that was at 0 becomes 100.
    EXPECT_EQ(record().boxKillCount[5], 107);
    EXPECT_EQ(record().boxKillCount[47], 100);
    EXPECT_EQ(scene_.prefs().GetInt("boxKillCount5"), 107);
    EXPECT_EQ(Held("Etc13"), 0);
    EXPECT_FALSE(Inventory::instance->curItemInfoBox->node().activeSelf())
        << "the last piece ends the selection";
    EXPECT_FALSE(Inventory::instance->etcBtnBox->activeSelf());
}

TEST_F(MaterialUseTest, TheAlbumRaisesATreasureOnTheFifthPedestalAlone) {
    // Index 3 is on show on the fifth pedestal and nowhere else, so the album has a single
    // treasure to choose. The gain is not fixed, hence the check for at least 1.
    record().wearTreasure5 = 3;
    Use("Etc5");
    ConfirmDialog();
    EXPECT_GE(record().treasureList[3], 1);
    EXPECT_EQ(scene_.prefs().GetInt("treasureList3"), record().treasureList[3]);
    EXPECT_EQ(Held("Etc5"), 4);
}

TEST_F(MaterialUseTest, ChestsGiveATreasureOrGoldBarsAndAJewel) {
    // The chest gives one or the other at random, so either is accepted. Both are compared as
    // totals, not as differences, which needs a started game without treasures or gold bars.
    Use("Etc8");
    const int32_t treasures =
        std::accumulate(record().treasureList.begin(), record().treasureList.end(), 0);
    EXPECT_TRUE(treasures == 1 || record().coin == 20);
    // This has to be read before the next Use, which clears the materials.
    EXPECT_EQ(Held("Etc8"), 4);
    Use("Etc21");
    int32_t jewels = 0;
    // Each code holds several counts, so the single jewel is found by adding up all of them.
    for (const std::string& code : record().jewelCount)
        for (int32_t n : gm().ConvertJewelCode(code)) jewels += n;
    EXPECT_EQ(jewels, 1);
    const auto notices = Notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices.back().find("단계 보석("), std::string::npos) << notices.back();
}

TEST_F(MaterialUseTest, TheWaffleIsEatenAtOnceAndItsPrizeComesAMomentLater) {
    const int64_t gold = record().gold;
    const int32_t coin = record().coin;
    // The prize is random, so twenty rounds are played and the check below accepts any sign of a
    // win.
    for (int32_t i = 0; i < 20; ++i) {
        Use("Etc16", 1);
        EXPECT_EQ(Held("Etc16"), 0);
        EXPECT_TRUE(Loading::instance->isLoadingShown());
        Run(0.5);
        EXPECT_FALSE(Loading::instance->isLoadingShown());
    }
    const bool anything = record().gold > gold || record().coin > coin ||
                          !record().etcList.empty() || !record().weaponList.empty() ||
                          !Notices().empty();
    EXPECT_TRUE(anything);
    EXPECT_EQ(Played(38), 20);
}

TEST_F(MaterialUseTest, ClosingTheBagWhileAWaffleIsEatenStillGivesItsPrize) {
    // Every outcome ends in a notice: a line, the gold or gold bars, a material or a weapon.
    Use("Etc16", 1);
    const size_t before = Notices().size();
    // The second press of the switch closes the bag, and the prize has to come at that moment,
    // without waiting for the delay.
    console_.Execute("widget INVENTORY");
    EXPECT_FALSE(Inventory::instance->node().activeSelf());
    EXPECT_EQ(Held("Etc16"), 0);
    const size_t won = Notices().size();
    EXPECT_GT(won, before);
    EXPECT_FALSE(Loading::instance->isLoadingShown());
    // The usual delay passes now; if the pending draw were still alive, it would add another
    // notice.
    Run(0.5);
    EXPECT_EQ(Notices().size(), won) << "the prize is drawn once";
}

}  // namespace
}  // namespace game
