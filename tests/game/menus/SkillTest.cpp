/*
 * Drives the skill menu as a player would, by calling its button handlers, and checks the result
 * in the record, in the stored prefs and in the widgets. The helpers put the record into a wanted
 * state and then reopen a box, because the widgets show the state read when their box was last
 * opened. Purchases, rerolls and worn skills must reach both the record and the prefs, while
 * refused actions must leave both as they were. The later tests feed the menu out-of-range values,
 * which it has to display sensibly without rewriting them.
 */
#include "game/menus/Skill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/menus/SkillSlot.h"
#include "game/menus/SkillStoreSlot.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Tutorial.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

constexpr int32_t kChanceSkill = 2;      // 발도: "(c)확률로 … (d1)피해"
constexpr int32_t kTwoDamageSkill = 10;  // 여진: (d1), (c) and (d2)

class SkillTest : public UiFixture {
  protected:
    // The tutorial is set to its end before the skill widget is enabled, so the tests start
    // outside of it; the one test that needs a tutorial step sets it back itself.
    SkillTest() {
        gm_->SaveTutorial(Tutorial::FINISHED);
        CanvasManager::instance->EnableWidget(EnumWidget::SKILL);
    }
    Skill& menu() { return *Skill::instance; }
    PlayerDT& record() { return gm_->record(); }
    // A key that was never written reads as -99. It can't be mistaken for -1, which is a real
    // stored value meaning an empty wear slot or a sold store position.
    int32_t Stored(const std::string& key) { return scene_.prefs().GetInt(key, -99); }
    // A hidden dialog counts as no text, so a message left over from an earlier dialog can't
    // satisfy a check.
    std::string DialogText() {
        return Message::instance->isShown() ? Message::instance->messageTxt->text : "";
    }
    // Puts the skill on offer at the position and returns that position's slot. The record has to
    // change before the store box is opened, since opening it is what refreshes the row.
    SkillStoreSlot& Offer(int32_t position, int32_t skill) {
        record().skillStoreList.at(position) = skill;
        menu().Btn_EnableSkillStoreBox();
        return *menu().skillStoreSlotList.at(position);
    }
    // Takes the two steps of wearing: Btn_WearSkill acts on curSkillIndex and starts the choice of
    // a slot, and Btn_SelectSkillSlot ends it. This holds for a skill not yet worn; for a worn one
    // Btn_WearSkill takes it off instead.
    void Wear(int32_t skill, int32_t slot) {
        menu().curSkillIndex = skill;
        menu().Btn_WearSkill();
        menu().Btn_SelectSkillSlot(slot);
    }
};

TEST_F(SkillTest, BuyingFromLevelNineToElevenTakesTheSkillBookOnlyForTheSecondLevel) {
    record().gold = 10'000'000;
    record().skillList.at(3) = 9;
    // One book is enough for the whole test: the step from 9 to 10 must leave it in the bag, and
    // the step from 10 to 11 must use it up.
    gm_->SetEtc("Etc7", 1);
    Offer(0, 3).Btn_Purchase();
    EXPECT_EQ(record().skillList.at(3), 10);
    EXPECT_EQ(gm_->GetEtcCount("Etc7"), 1);
    // The price follows the level before the purchase: level x level x 3,500 + 2,000, so level 9
    // costs 81 x 3,500 + 2,000 = 285,500.
    EXPECT_EQ(record().gold, 10'000'000 - (81 * 3500 + 2000));
    EXPECT_EQ(Stored("skillList3"), 10);
    // A bought position is stored as -1 and its button is locked, so the same offer can't be
    // bought twice. The second purchase therefore uses position 1.
    EXPECT_EQ(Stored("skillStoreList0"), -1);
    EXPECT_EQ(scene_.prefs().GetLong("gold", 0), record().gold);
    EXPECT_TRUE(menu().skillStoreSlotList[0]->LockImg->activeSelf());
    EXPECT_FALSE(menu().skillStoreSlotList[0]->purchaseBtn->interactable);

    SkillStoreSlot& next = Offer(1, 3);
    EXPECT_TRUE(next.etc7Box->activeSelf()) << "the mark shows from level 10 on";
    next.Btn_Purchase();
    EXPECT_EQ(record().skillList.at(3), 11);
    EXPECT_EQ(gm_->GetEtcCount("Etc7"), 0);
    EXPECT_EQ(scene_.prefs().GetString("etcList", "?"), "") << "the spent book leaves the bag";
}

TEST_F(SkillTest, RefusedPurchasesShowTheirDialogAndChangeNothing) {
    struct Case {
        int32_t level;
        int32_t skillBooks;
        int64_t gold;
        const char* text;
    };
    // Each row fails for one reason only. The first two have books and gold to spare, the third
    // has gold but no book at level 10, and the last is one gold short of 4 x 4 x 3,500 + 2,000 =
    // 58,000.
    const Case cases[] = {
        {100, 5, 1'000'000'000, "충분히 강합니다"},
        {250, 5, 1'000'000'000, "충분히 강합니다"},  // a damaged level past the last
        {10, 0, 1'000'000'000, "재료가 부족합니다"},
        {4, 0, 57'999, "골드가 부족합니다"},  // level 4 costs 58,000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        record().skillList.at(5) = c.level;
        record().gold = c.gold;
        // Clears the books of the row before, which would otherwise let the level 10 case go
        // through.
        record().etcList.clear();
        if (c.skillBooks) gm_->SetEtc("Etc7", c.skillBooks);
        Offer(2, 5).Btn_Purchase();
        EXPECT_EQ(DialogText(), c.text);
        EXPECT_EQ(record().skillList.at(5), c.level);
        EXPECT_EQ(record().gold, c.gold);
        EXPECT_EQ(record().skillStoreList.at(2), 5);
        // Closes the dialog, so the next row can only pass with a dialog of its own.
        Message::instance->btn();
    }
}

TEST_F(SkillTest, TheDishesOpenStorePositionsAndWearSlots) {
    // Reopens the store on each call, because a dish set in the record shows its effect only when
    // the box is opened, then counts the active slots.
    auto shownPositions = [this] {
        menu().Btn_EnableSkillStoreBox();
        int32_t shown = 0;
        for (SkillStoreSlot* slot : menu().skillStoreSlotList) shown += slot->node().activeSelf();
        return shown;
    };
    EXPECT_EQ(shownPositions(), 3);
    // Dish 15 adds two positions, 3 to 5; dishes 14 and 16 together add the other five, up to 10.
    record().cookingList.at(15) = true;
    EXPECT_EQ(shownPositions(), 5);
    record().cookingList.at(14) = true;
    record().cookingList.at(16) = true;
    EXPECT_EQ(shownPositions(), 10);

    menu().Btn_EnableSkillInvenBox();
    EXPECT_TRUE(menu().skillSlotLockBox2->activeSelf());
    EXPECT_TRUE(menu().skillSlotLockBox3->activeSelf());
    // Dish 1 opens the second wear slot and leaves the third locked.
    record().cookingList.at(1) = true;
    menu().Btn_EnableSkillInvenBox();
    EXPECT_FALSE(menu().skillSlotLockBox2->activeSelf());
    EXPECT_TRUE(menu().skillSlotLockBox3->activeSelf());
}

TEST_F(SkillTest, WearingTakingOffReplacingAndALockedSlot) {
    record().skillList.at(0) = 1;
    record().skillList.at(4) = 3;
    Wear(0, 0);
    EXPECT_EQ(record().wearSkill1, 0);
    EXPECT_EQ(Stored("wearSkill1"), 0);
    EXPECT_EQ(menu().wearSkillLevel[0]->text, "Lv. 1");
    EXPECT_EQ(menu().wearSkillName[0]->text, "마찰전기");

    // Without the doughnut the second slot stays shut, even when asked for directly.
    menu().curSkillIndex = 4;
    menu().Btn_WearSkill();
    EXPECT_TRUE(menu().selectSkillSlotEffect[0]->activeSelf());
    EXPECT_FALSE(menu().selectSkillSlotEffect[1]->activeSelf());
    EXPECT_FALSE(menu().selectSkillSlotBtn[1]->node().activeSelf());
    // The refused choice does not end the choosing: the next call with slot 0 still places skill
    // 4. The -99 shows that nothing was written for the second slot.
    menu().Btn_SelectSkillSlot(1);
    EXPECT_EQ(record().wearSkill2, -1);
    EXPECT_EQ(Stored("wearSkill2"), -99);

    // Choosing the slot that holds another skill replaces it.
    menu().Btn_SelectSkillSlot(0);
    EXPECT_EQ(record().wearSkill1, 4);
    EXPECT_EQ(menu().wearSkillLevel[0]->text, "Lv. 3");

    // The info box of a worn skill offers to take it off; doing so empties the slot.
    menu().Btn_SelectSkillSlot(0);
    ASSERT_TRUE(menu().skillInfoBox->activeSelf());
    EXPECT_EQ(menu().info_wearBtnTxt->text, "해제");
    EXPECT_EQ(menu().info_wearBtnImg->sprite(), "Sprite/BtnRed");
    // Sets the point from which Effects() counts, so the sounds of the earlier clicks are left
    // out.
    MarkSounds();
    menu().Btn_WearSkill();
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(record().wearSkill1, -1);
    EXPECT_EQ(Stored("wearSkill1"), -1);
    EXPECT_FALSE(menu().skillInfoBox->activeSelf());
    EXPECT_EQ(menu().wearSkillLevel[0]->text, "비어있음");
    // The slot buttons stay hidden, so taking a skill off does not start a new choice of slot.
    EXPECT_FALSE(menu().selectSkillSlotBtn[0]->node().activeSelf());
}

TEST_F(SkillTest, AnUnlearnedSkillCannotBeWorn) {
    menu().skillSlotList.at(7)->Btn();
    ASSERT_TRUE(menu().skillInfoBox->activeSelf());
    // The skill can still be looked at while unlearned; it is the disabled button that keeps it
    // from being worn.
    EXPECT_FALSE(menu().info_wearBtn->interactable);
    EXPECT_EQ(menu().info_wearBtnTxt->text, "착용");
    EXPECT_EQ(menu().info_wearBtnImg->sprite(), "Sprite/BtnGreen");
    EXPECT_TRUE(menu().skillSlotList.at(7)->lockImg->activeSelf());
}

// The price is 5,000 x n x n for n rerolls already made: 0, 5,000, 20,000 and then 45,000. Gold
// thus goes 100,000, 95,000, 75,000.
TEST_F(SkillTest, TheRerollPriceGrowsThroughTheDay) {
    record().gold = 100'000;
    const std::vector<int32_t> before = record().skillStoreList;
    menu().Btn_EnableSkillStoreBox();
    EXPECT_EQ(menu().resetPriceTxt->text, "0");
    menu().Btn_ResetSkillStore();
    EXPECT_EQ(record().gold, 100'000);
    EXPECT_EQ(menu().resetPriceTxt->text, "5,000");
    menu().Btn_ResetSkillStore();
    EXPECT_EQ(record().gold, 95'000);
    menu().Btn_ResetSkillStore();
    EXPECT_EQ(record().gold, 75'000);
    EXPECT_EQ(Stored("skillResetNum"), 3);
    for (int32_t p = 0; p < gm_->maxSkillStore; ++p) {
        EXPECT_EQ(Stored("skillStoreList" + std::to_string(p)), record().skillStoreList[p]);
        EXPECT_GE(record().skillStoreList[p], 0);
        // Drawn values must be valid skill indexes, 0 to 13. This also rules out -1, the mark of a
        // sold position.
        EXPECT_LT(record().skillStoreList[p], 14);
    }
    EXPECT_NE(record().skillStoreList, before) << "three draws of ten positions";

    // One gold too few: the row and the stored count must both stay, so a refused reroll does not
    // raise the next price.
    record().gold = 44'999;  // the fourth costs 45,000
    const std::vector<int32_t> row = record().skillStoreList;
    menu().Btn_ResetSkillStore();
    EXPECT_EQ(DialogText(), "골드가 부족합니다");
    EXPECT_EQ(record().skillStoreList, row);
    EXPECT_EQ(Stored("skillResetNum"), 3);
}

TEST_F(SkillTest, TheDescriptionCarriesTheCharactersNumbers) {
    Player& p = *gm_->player;
    const SkillDT& chance = DataTableManager::instance->skillDT.at(kChanceSkill);
    // The multipliers are set straight on the player, so the expected numbers don't depend on how
    // the character is built from the record.
    p.skillChance = 1;
    p.damage = 1000;
    p.perSkillDamage = 1.5f;
    p.perPhysicsSkillDamage = 2;
    p.perPhysicsSkillDamage2 = 1;
    // (4.5 + 0.45 x 10) x 1000 x 1.5 x 2 = 27,000
    EXPECT_EQ(menu().ExplainText(chance, 10),
              "공격 시 <color=#ff00ff>15.0%</color>확률로 주변을 빠르게 휘둘러 "
              "<color=#ff0000>27,000</color>피해를 입힌다");

    const SkillDT& both = DataTableManager::instance->skillDT.at(kTwoDamageSkill);
    p.perEarthSkillDamage = 1;
    p.perEarthSkillDamage2 = 1;
    p.perSkillDamage = 1;
    p.skillChance = 2;
    EXPECT_EQ(menu().ExplainText(both, 2),
              "주변에 지속적인 <color=#ff0000>2,400</color>피해를 입히고 "
              "<color=#ff00ff>30.0%</color>확률로 <color=#ff0000>6,000</color>피해의 강진이 "
              "발동된다");

    // A description without placeholders must come through unchanged, with no number added.
    SkillDT plain = chance;
    plain.explain = "숫자가 없는 설명";
    EXPECT_EQ(menu().ExplainText(plain, 3), "숫자가 없는 설명");
}

TEST_F(SkillTest, TheInfoBoxFollowsTheRebuiltCharacter) {
    record().skillList.at(kChanceSkill) = 5;
    gm_->player->Setting(false);
    menu().skillSlotList.at(kChanceSkill)->Btn();
    const std::string before = menu().info_explainTxt->text;
    record().stat.at(6) = 500;  // skill damage +500 %
    // The box takes its numbers from the player, not from the record, so the raised stat counts
    // only after Setting has rebuilt the character. Closing and reopening the box then forms the
    // text again.
    gm_->player->Setting(false);
    menu().Btn_CancelSkillInfoBox();
    menu().skillSlotList.at(kChanceSkill)->Btn();
    EXPECT_NE(menu().info_explainTxt->text, before);
    EXPECT_EQ(menu().info_levelTxt->text, "Lv. 5");
    EXPECT_EQ(menu().info_categoryTxt->text, "속성 - 물리");
}

TEST_F(SkillTest, WearingASkillAtStepTenCompletesTheTutorial) {
    gm_->SaveTutorial(Tutorial::WEAR_SKILL);
    record().skillList.at(1) = 1;
    Wear(1, 0);
    EXPECT_EQ(gm_->LoadTutorial(), Tutorial::FINISHED);
    EXPECT_TRUE(Tutorial::instance->isSuccessShown());
}

TEST_F(SkillTest, AWearSlotNamingNoSkillShowsEmpty) {
    record().wearSkill2 = 99;  // as a damaged download would leave it
    // Opens the second slot, so that it shows empty because of the bad index and not because it is
    // locked.
    record().cookingList.at(1) = true;
    menu().Btn_EnableSkillInvenBox();
    EXPECT_EQ(menu().wearSkillLevel[1]->text, "비어있음");
    EXPECT_FALSE(menu().wearSkillImg[1]->node().activeSelf());
    EXPECT_EQ(record().wearSkill2, 99) << "showing does not rewrite the record";
    menu().Btn_SelectSkillSlot(1);
    EXPECT_FALSE(menu().skillInfoBox->activeSelf());
}

// Only the display is limited to 0 to 100: -3 shows as 0 and locked, 250 as 100, and the record
// keeps both.
TEST_F(SkillTest, DamagedLevelsShowAsTheNearestLevelAndStayStored) {
    record().skillList.at(4) = -3;
    record().skillList.at(6) = 250;
    menu().Btn_EnableSkillInvenBox();
    EXPECT_EQ(menu().skillSlotList[4]->levelTxt->text, "Lv. 0");
    EXPECT_TRUE(menu().skillSlotList[4]->lockImg->activeSelf());
    EXPECT_EQ(menu().skillSlotList[6]->levelTxt->text, "Lv. 100");
    EXPECT_EQ(record().skillList.at(4), -3);
    EXPECT_EQ(record().skillList.at(6), 250);
}

TEST_F(SkillTest, APurchaseBuysTheOfferTheRecordHolds) {
    record().gold = 10'000'000;
    Offer(0, 3);
    // The shown slot still offers skill 3. The purchase must read the position from the record
    // again, so skill 8 gains the level and 3 stays at 0.
    record().skillStoreList.at(0) = 8;  // changed behind the shown row
    menu().skillStoreSlotList[0]->Btn_Purchase();
    EXPECT_EQ(record().skillList.at(8), 1);
    EXPECT_EQ(record().skillList.at(3), 0);
}

}  // namespace
}  // namespace game
