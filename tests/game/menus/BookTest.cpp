/*
 * Plays the book menu as a user would: each test writes the player's record, presses the book's
 * buttons and reads back what changed. The same result is checked in up to four places, namely the
 * record, the saved prefs, the character's stats and the widgets. Three parts are covered:
 * claiming box-kill levels, combining jewels and registering fused weapons. The order counts,
 * since a page has to be opened or refreshed after the record is written, and combining and the
 * confirm dialog finish only after further ticks or a further press.
 */
#include "game/menus/Book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/menus/BookSlot.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/JewelCountTxt.h"
#include "game/menus/JewelSlot.h"
#include "game/menus/WeaponBookSlot.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

using Counts = std::vector<int32_t>;
constexpr int32_t kJewel = 3;  // criticalDamage, 0.4 a level

class BookTest : public UiFixture {
  protected:
    // gtest builds a new fixture for each test, so each one starts with the book freshly enabled.
    BookTest() { CanvasManager::instance->EnableWidget(EnumWidget::BOOK); }
    Book& book() { return *Book::instance; }
    PlayerDT& record() { return gm_->record(); }
    // Pads or cuts the decoded counts to three entries so that they compare with the three-entry
    // lists in the cases. Jewels above level 3 would be cut off here, which is why the combining
    // test also checks the highest level.
    Counts Jewels(int32_t kind) {
        Counts counts = gm_->ConvertJewelCode(record().jewelCount.at(kind));
        counts.resize(3);
        return counts;
    }
    // Writes the code straight into the record, so the book has to be told the kind and refreshed
    // afterwards; otherwise its rows would still show the earlier jewels.
    void SetJewels(int32_t kind, const std::string& code) {
        record().jewelCount.at(kind) = code;
        book().curJewelIndex = kind;
        book().UpdateJewelInfoBox();
    }
    // One press of the combine button, run to its end.
    void Combine() {
        book().Btn_JewelCombine();
        // 200 ticks of 0.05 s are 10 s of game time, enough even for twenty rows at 0.3 s each.
        for (int i = 0; i < 200; ++i) scene_.Tick(0.05f);
        EXPECT_FALSE(Loading::instance->isLoadingShown());
    }
    // Builds the encoded string that weaponList holds. The type is written game::Weapon because
    // this method's own name hides it inside the class.
    std::string Weapon(int32_t kind, int32_t union_, bool isWear, bool isLock) {
        return gm_->ConvertWeapon(game::Weapon(kind, "", 10, 3, 0, {}, union_, isWear, isLock));
    }
};

TEST_F(BookTest, TheThresholdsClimbAndStopAboveLevelTwentySix) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 100},    {1, 500},    {4, 10000},  {5, 12000},  {10, 21000},
        {15, 25500}, {16, 26000}, {24, 30000}, {26, 31000}, {27, 99'999'999}};
    for (auto [level, threshold] : cases)
        EXPECT_EQ(Book::GetBookMaxCount(level), threshold) << level;
}

TEST_F(BookTest, AClaimKeepsTheSurplusAndPaysFiveGoldBars) {
    // 230 kills against the first threshold of 100 leave 130 after the claim, which is short of
    // the next threshold of 500, so the button must go off again.
    record().boxKillCount.at(6) = 230;
    book().Btn_BoxBookBox();
    BookSlot& entry = *book().bookSlotList.at(6);
    // The shown count stops at the threshold although the record holds 230.
    EXPECT_EQ(entry.countTxt->text, "100/100");
    ASSERT_TRUE(entry.rewardBtn->interactable);
    MarkSounds();
    entry.Btn_Reward();
    EXPECT_EQ(Effects(), std::vector<int32_t>{70});
    EXPECT_EQ(record().boxKillCount.at(6), 130);
    EXPECT_EQ(record().boxKillLevel.at(6), 1);
    EXPECT_EQ(record().coin, 5);
    // The default of -1 makes a key that was not saved fail the check.
    EXPECT_EQ(scene_.prefs().GetInt("boxKillCount6", -1), 130);
    EXPECT_EQ(scene_.prefs().GetInt("boxKillLevel6", -1), 1);
    EXPECT_EQ(scene_.prefs().GetInt("coin", -1), 5);
    EXPECT_EQ(entry.countTxt->text, "130/500");
    EXPECT_EQ(entry.levelTxt->text, "1");
    EXPECT_FALSE(entry.rewardBtn->interactable);
    EXPECT_EQ(book().addGoldTxt->text,
              gm_->GetStatValueStr("addGold", 0.01f) + gm_->GetStatName("addGold"));
}

TEST_F(BookTest, LevelTwentyFiveIsTheLast) {
    // Entry 0 is one claim short of the last level and entry 1 is already there. The claim at
    // level 24 costs 30,000, so 70,000 becomes 40,000.
    record().boxKillLevel.at(0) = 24;
    record().boxKillCount.at(0) = 70'000;
    record().boxKillLevel.at(1) = 25;
    record().boxKillCount.at(1) = 70'000;
    book().Btn_BoxBookBox();
    book().bookSlotList.at(0)->Btn_Reward();
    EXPECT_EQ(record().boxKillLevel.at(0), 25);
    EXPECT_EQ(record().boxKillCount.at(0), 40'000);
    for (int32_t entry : {0, 1}) {
        BookSlot& slot = *book().bookSlotList.at(entry);
        EXPECT_EQ(slot.countTxt->text, "-");
        EXPECT_EQ(slot.levelTxt->text, "25");
        EXPECT_FALSE(slot.rewardBtn->interactable);
        // Calls the handler directly, past the disabled button, so the handler itself has to
        // refuse. The 40,000 left over would cover even level 26's 31,000, so it is the level that
        // stops it and not the count.
        slot.Btn_Reward();
        EXPECT_EQ(record().boxKillLevel.at(entry), 25);
    }
    EXPECT_EQ(record().coin, 5);
}

TEST_F(BookTest, CombiningVisitsEachShownRowOnceInOrder) {
    struct Case {
        std::string before;
        Counts after;
        int32_t highest;
    };
    // Counts are listed from level 1 up, and three jewels make one of the next level. For "10_5",
    // ten leave 1 and give 3; then 5 + 3 = 8 leave 2 and give 2, hence {1, 2, 2}.
    const Case cases[] = {
        {"9", {0, 3, 0}, 2},     // level 2 was not shown when the run started
        {"0_3", {0, 0, 1}, 3},   // the second run goes on
        {"9_2", {0, 2, 1}, 3},   // the new level-2 jewels join the old before level 2 is visited
        {"10_5", {1, 2, 2}, 3},  // remainders stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SetJewels(kJewel, c.before);
        Combine();
        EXPECT_EQ(Jewels(kJewel), c.after);
        EXPECT_EQ(gm_->GetJewelLastLevel(record().jewelCount.at(kJewel)), c.highest);
        EXPECT_EQ(scene_.prefs().GetString("jewelCount3", ""), record().jewelCount.at(kJewel));
        EXPECT_TRUE(book().jewelInfo_slotList.at(c.highest - 1)->node().activeSelf());
    }
    EXPECT_EQ(book().jewelSlotList.at(kJewel)->jewelLevel->text, "Lv. 3");
}

TEST_F(BookTest, ACombineRaisesTheCharactersStatOverTwoLevelsInOneRun) {
    // Becomes "0_2_1", so the highest level goes from 2 to 3.
    SetJewels(kJewel, "9_2");
    // The starting value is read after Setting, because SetJewels touches only the record and the
    // book.
    gm_->player->Setting(false);
    const float before = gm_->player->criticalDamage;
    MarkSounds();
    Combine();
    // The bonus follows the highest level and not the number of jewels: one level up is one step
    // of 0.4, although four jewels were made.
    EXPECT_FLOAT_EQ(gm_->player->criticalDamage - before, 0.4f);
    const std::vector<int32_t> sounds = Effects();
    EXPECT_EQ(sounds.front(), 0);
    EXPECT_EQ(sounds.back(), 81);
    EXPECT_EQ(book().jewelInfo_slotList.at(2)->count->text, "1개");
    EXPECT_EQ(book().jewelInfo_slotList.at(1)->count->text, "2개");
    EXPECT_TRUE(book().jewelInfo_slotList.at(2)->selectBox->activeSelf());
}

TEST_F(BookTest, NothingToCombineChangesNothingAndTheLastLevelKeepsItsJewels) {
    std::string top;
    // Nineteen empty levels put the five jewels at level 20. Five would be enough to combine, but
    // there is no level above to receive them.
    for (int i = 0; i < 19; ++i) top += "0_";
    SetJewels(kJewel, top + "5");  // five of level 20
    // Pressed without the Combine helper, so that the loading cover can be seen before any time
    // passes.
    book().Btn_JewelCombine();
    EXPECT_TRUE(Loading::instance->isLoadingShown()) << "touches wait for the row's 0.3 s";
    for (int i = 0; i < 20; ++i) scene_.Tick(0.05f);
    EXPECT_FALSE(Loading::instance->isLoadingShown());
    EXPECT_EQ(record().jewelCount.at(kJewel), top + "5");

    SetJewels(kJewel, "2_2");
    MarkSounds();
    Combine();
    EXPECT_EQ(record().jewelCount.at(kJewel), "2_2") << "not rewritten";
    // Sound 0 comes with the press itself; 81, which ends a run that made something, is absent.
    EXPECT_EQ(Effects(), std::vector<int32_t>{0});
}

TEST_F(BookTest, AKindWithoutJewelsSaysSo) {
    book().jewelSlotList.at(5)->Btn_Slot();
    ASSERT_TRUE(Message::instance->isShown());
    EXPECT_EQ(Message::instance->messageTxt->text, "보석이 없습니다");
    EXPECT_FALSE(book().jewelInfoBox->activeSelf());
}

TEST_F(BookTest, AShortOrLongCountStringShowsItsNearestWholeList) {
    const std::string shortCode = "4_1";
    SetJewels(kJewel, shortCode);
    // Two entries are enough to show: the highest level is 2, so the bonus is 2 x 0.4 = 0.8.
    EXPECT_EQ(book().jewelInfo_stat->text,
              gm_->GetStatValueStr("criticalDamage", 0.8f) + gm_->GetStatName("criticalDamage"));
    EXPECT_EQ(record().jewelCount.at(kJewel), shortCode) << "showing does not rewrite it";
    std::string longCode = "1";
    // Makes 27 entries with the 7 in the last one. Only the first 20 count, so the highest level
    // stays 1.
    for (int i = 0; i < 25; ++i) longCode += "_0";
    longCode += "_7";  // a count past level 20 is not a level
    SetJewels(kJewel, longCode);
    EXPECT_EQ(book().JewelLastLevel(kJewel), 1);
    EXPECT_EQ(book().JewelCounts(kJewel).size(), 20u);
}

TEST_F(BookTest, OnlyFreeFusedWeaponsOfTheKindAreOffered) {
    // Only positions 0 and 5 qualify. The others fail on one point each: 1 is not fused, 2 is
    // worn, 3 is locked and 4 is of another kind.
    record().weaponList = {Weapon(31, 1, false, false), Weapon(31, 0, false, false),
                           Weapon(31, 2, true, false),  Weapon(31, 1, false, true),
                           Weapon(12, 1, false, false), Weapon(31, 3, false, false)};
    book().Btn_WeaponBookBox();
    book().weaponBookSlotList.at(31)->Btn_regist();
    ASSERT_TRUE(book().selectItemSlotBox->activeSelf());
    std::vector<int32_t> listed;
    // A slot's index is the weapon's position in weaponList, not the slot's own place: the second
    // slot shown carries 5.
    for (ItemSlot* slot : book().selectItemSlotList)
        if (slot->node().activeSelf()) listed.push_back(slot->index);
    EXPECT_EQ(listed, (std::vector<int32_t>{0, 5}));
    EXPECT_FALSE(book().SelectRegistBtn->interactable);
    EXPECT_EQ(book().selectAddStatStr->text,
              "+" + gm_->GetStatValueStr("critical", 0.01f) + gm_->GetStatName("critical"));
}

TEST_F(BookTest, RegisteringGivesUpTheWeaponForItsBonus) {
    struct Case {
        int32_t kind;
        float critical, criticalDamage;
    };
    // The bonus depends on the kind: 32 raises critical and 7 raises criticalDamage. The zero in
    // each case checks that the other stat stays put.
    for (const Case& c : {Case{32, 0.01f, 0}, Case{7, 0, 0.2f}}) {
        SCOPED_TRACE(c.kind);
        // The start weapon comes first, so the one to give up is at position 1 while its slot is
        // the first. The final list shows that the right one went.
        record().weaponList = {PlayerDT::kStartWeapon, Weapon(c.kind, 1, false, false)};
        // Taken anew in each round, since the first round's bonus is still in the record during
        // the second.
        gm_->player->Setting(false);
        const float critical = gm_->player->critical;
        const float criticalDamage = gm_->player->criticalDamage;
        book().Btn_WeaponBookBox();
        book().weaponBookSlotList.at(c.kind)->Btn_regist();
        book().selectItemSlotList.at(0)->Btn();
        EXPECT_TRUE(book().SelectRegistBtn->interactable);
        EXPECT_TRUE(book().selectItemSlotList.at(0)->selectImg->activeSelf());
        // This only asks; the weapon is given up when the dialog's own button is pressed.
        book().Btn_SelectWeaponItem();
        ASSERT_TRUE(Message::instance->isCancelShown());
        Message::instance->btn();
        EXPECT_EQ(record().weaponList, std::vector<std::string>{PlayerDT::kStartWeapon});
        EXPECT_EQ(record().weaponBookLevel.at(c.kind), 1);
        EXPECT_EQ(scene_.prefs().GetInt("weaponBookLevel" + std::to_string(c.kind), 0), 1);
        EXPECT_EQ(scene_.prefs().GetString("weaponList", ""), PlayerDT::kStartWeapon);
        EXPECT_FLOAT_EQ(gm_->player->critical - critical, c.critical);
        EXPECT_FLOAT_EQ(gm_->player->criticalDamage - criticalDamage, c.criticalDamage);
        EXPECT_FALSE(book().selectItemSlotBox->activeSelf());
        EXPECT_TRUE(book().weaponBookSlotList.at(c.kind)->effectBox->activeSelf());
        EXPECT_FALSE(book().weaponBookSlotList.at(c.kind)->registBtn->interactable);
    }
}

TEST_F(BookTest, AWeaponLockedWhileTheDialogIsUpIsKept) {
    record().weaponList = {Weapon(7, 1, false, false)};
    book().weaponBookSlotList.at(7)->Btn_regist();
    book().selectItemSlotList.at(0)->Btn();
    book().Btn_SelectWeaponItem();
    // The lock arrives after the choice but before the answer, so the weapon has to be checked
    // again at the moment of confirming.
    record().weaponList.at(0) = Weapon(7, 1, false, true);
    Message::instance->btn();
    EXPECT_EQ(record().weaponList.size(), 1u);
    EXPECT_EQ(record().weaponBookLevel.at(7), 0);
    EXPECT_FALSE(book().selectItemSlotList.at(0)->node().activeSelf()) << "the list is shown anew";
}

TEST_F(BookTest, CancellingTheDialogKeepsTheWeapon) {
    record().weaponList = {Weapon(7, 1, false, false)};
    book().weaponBookSlotList.at(7)->Btn_regist();
    book().selectItemSlotList.at(0)->Btn();
    book().Btn_SelectWeaponItem();
    Message::instance->Btn_CancelBtn();
    EXPECT_EQ(record().weaponList.size(), 1u);
    EXPECT_EQ(record().weaponBookLevel.at(7), 0);
}

}  // namespace
}  // namespace game
