/*
 * Checks which warehouses the stage screen lets a character enter, what each box shows and what
 * entering does. A box compares the player's damage with a limit from GameManager, and that limit
 * depends on two modes: underground or not, and plain or stacked damage. Both modes and the damage
 * therefore have to be set before Init rebuilds the boxes or a limit is read. Entering then moves
 * the game from the lobby into a room, which underground takes a ticket and a confirmation first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Stage.h"
#include "game/ui/StageSelectBox.h"
#include "game/ui/Tutorial.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class StageTest : public GameFixture {
  protected:
    Stage& stage() { return *Stage::instance; }
    // Warehouses are numbered from 1 and the list from 0; at() throws on a number outside the
    // list.
    StageSelectBox& box(int32_t stageNumber) {
        return *stage().stageSelectBoxList.at(stageNumber - 1);
    }
    // The limit of a warehouse in the mode the screen is in.
    int64_t Limit(int32_t s) {
        return player().isStackDamage ? gm_->GetStageLimitStackDamage(s)
                                      : gm_->GetStageLimitDamage(s);
    }
    // The character's damage as Setting left it, or forced into stacks (no record of a test
    // reaches 10^13 damage without a full set of equipment).
    void Damage(int64_t damage, bool inStacks) {
        player().damage = damage;
        player().isStackDamage = inStacks;
    }
    // Warehouses whose box can be pressed, in order.
    std::vector<int32_t> Enterable() {
        // Both conditions are needed, since a box hidden by the underground mode may still have an
        // interactable button.
        std::vector<int32_t> out;
        for (StageSelectBox* b : stage().stageSelectBoxList)
            if (b->node().activeSelf() && b->btn->interactable) out.push_back(b->stage);
        return out;
    }
    // Every shown box follows the rule: locked when the limit is at least the damage (never the
    // first), enterable when the damage is above it (always the first).
    void ExpectLocksFollowTheLimits(bool underground) {
        // Each box is held against a limit fetched afresh, not against its own limitDamage, so a
        // box left over from the other mode fails.
        for (int32_t s = 1; s <= gm_->maxStage; ++s) {
            StageSelectBox& b = box(s);
            const bool shown = !underground || s >= Stage::kUndergroundFrom;
            ASSERT_EQ(b.node().activeSelf(), shown) << s;
            if (!shown) continue;
            const int64_t e = Limit(s);
            // Equality locks: with a limit of 100, damage 100 keeps the box locked and 101 opens
            // it. Warehouse 1 is exempt, so that a character with no damage always has somewhere
            // to go.
            EXPECT_EQ(b.lockBox->activeSelf(), e >= player().damage && s != 1) << s;
            EXPECT_EQ(b.btn->interactable, player().damage > e || s == 1) << s;
            // Above ground the first box carries a limit of 0 instead of the one GameManager
            // gives.
            EXPECT_EQ(b.limitDamage, !underground && s == 1 ? 0 : e) << s;
            EXPECT_EQ(b.undergroundBox->activeSelf(), underground) << s;
        }
    }
};

TEST_F(StageTest, ANewCharacterEntersOnlyTheFirstWarehouse) {
    // Setting computes the damage from the record, so it has to run before Init compares it with
    // the limits.
    player().Setting(true);
    stage().Init(false);
    ExpectLocksFollowTheLimits(false);
    EXPECT_EQ(Enterable(), std::vector<int32_t>{1});
    EXPECT_EQ(box(1).limitTxt->text, "피해량 0 이상");
    EXPECT_EQ(box(1).nameTxt->text, "종이박스 창고");
    EXPECT_FALSE(box(1).lockBox->activeSelf());
    EXPECT_TRUE(box(2).lockBox->activeSelf());
}

TEST_F(StageTest, ATrainedCharacterEntersAsFarAsItsDamageReaches) {
    // The stat has to be raised before Setting, which turns it into damage.
    record().stat.at(0) = 5'000'000;
    player().Setting(true);
    stage().Init(false);
    ExpectLocksFollowTheLimits(false);
    EXPECT_EQ(Enterable(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(StageTest, LocksFollowTheLimitsForWeakAndStrongRecordsInBothModes) {
    struct Case {
        const char* what;
        bool underground, inStacks;
        // With openUpTo 3 and offset 0 the damage equals the third limit, so only 1 and 2 open;
        // offset 1 opens 3 as well.
        int32_t openUpTo;  // the damage is just above this warehouse's limit
        int32_t offset;    // +1 above it, 0 equal to it
        std::vector<int32_t> enterable;
    };
    const std::vector<Case> cases = {
        {"weak", false, false, 3, 1, {1, 2, 3}},
        {"equal to the limit", false, false, 3, 0, {1, 2}},
        {"strong", false, false, 7, 1, {1, 2, 3, 4, 5, 6, 7}},
        // Above ground every stack limit comes to 0 stacks: any stacked damage opens them all.
        {"stacks", false, true, 12, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"underground weak", true, false, 9, 0, {}},
        {"underground strong", true, false, 10, 1, {9, 10}},
        {"underground stacks", true, true, 11, 1, {9, 10, 11}},
        {"underground stacks equal", true, true, 10, 0, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage().isUnderground = c.underground;  // the limits depend on the mode
        // Limit below reads this flag from the player, and it is evaluated before Damage sets it,
        // so the flag has to be right already.
        player().isStackDamage = c.inStacks;
        Damage(Limit(c.openUpTo) + c.offset, c.inStacks);
        stage().Init(c.underground);
        ExpectLocksFollowTheLimits(c.underground);
        EXPECT_EQ(Enterable(), c.enterable);
    }
}

TEST_F(StageTest, UndergroundShowsTheDeepWarehousesAndTheSwitchFlipsTheMode) {
    // The lowest damage will do, as only the boxes' visibility matters here, not their locks.
    Damage(1, false);
    stage().Init(false);
    EXPECT_FALSE(stage().undergroundBox->activeSelf());
    stage().Btn_EnableUnderground();
    EXPECT_TRUE(stage().isUnderground);
    EXPECT_TRUE(stage().undergroundBox->activeSelf());
    EXPECT_FALSE(box(8).node().activeSelf());
    EXPECT_TRUE(box(9).node().activeSelf()) << "the first box shown underground";
    stage().Btn_EnableUnderground();
    EXPECT_FALSE(stage().isUnderground);
    // Going back has to show again the boxes that the underground mode had hidden.
    EXPECT_TRUE(box(1).node().activeSelf());
}

TEST_F(StageTest, LimitTextsAndRewardIcons) {
    struct Case {
        bool underground, inStacks, simple;
        int32_t stage;
        int64_t limit;
        const char* text;
        bool exp, exp2;
    };
    // Limits are made up and passed straight to Setting. The compact form leaves 999,999,999,999
    // written out and turns 5,000,000,000,000 into "5T"; in stack mode the number already counts
    // that unit, so 42 reads "42T" even with the compact form off. The first experience icon is
    // missing at warehouse 2 and shown at 6, and the second appears underground at 10 but not at
    // 9.
    for (const Case& c :
         {Case{false, false, false, 2, 1234567, "피해량 1,234,567 이상", false, false},
          Case{false, false, true, 2, 999'999'999'999, "피해량 999,999,999,999 이상", false, false},
          Case{false, false, true, 6, 5'000'000'000'000, "피해량 5T 이상", true, false},
          Case{false, true, false, 10, 42, "피해량 42T 이상", true, false},
          Case{true, false, false, 9, 7, "피해량 7 이상", true, false},
          Case{true, false, false, 10, 7, "피해량 7 이상", true, true}}) {
        stage().isUnderground = c.underground;
        player().isStackDamage = c.inStacks;
        gm_->isSimpleString = c.simple;
        box(c.stage).Setting(c.stage, c.limit);
        EXPECT_EQ(box(c.stage).limitTxt->text, c.text);
        EXPECT_TRUE(box(c.stage).goldImgBox->activeSelf());
        EXPECT_EQ(box(c.stage).expImgBox->activeSelf(), c.exp) << c.stage;
        EXPECT_EQ(box(c.stage).expImgBox2->activeSelf(), c.exp2) << c.stage;
        EXPECT_FALSE(box(c.stage).expImgBox3->activeSelf());
    }
}

TEST_F(StageTest, TheSwitchOpensTheScreenInNormalModeAndCancelLeavesUnderground) {
    gm_->server.onoff = true;
    // Leaves the screen in underground mode on purpose, so that opening it has to put the normal
    // mode back.
    stage().Init(true);
    EXPECT_FALSE(stage().node().activeSelf()) << "hidden when made";
    CanvasManager::instance->EnableWidget(EnumWidget::STAGE);
    EXPECT_TRUE(stage().node().activeSelf());
    EXPECT_FALSE(stage().isUnderground);
    EXPECT_TRUE(box(1).node().activeSelf());
    stage().Btn_EnableUnderground();
    ASSERT_TRUE(stage().isUnderground);
    stage().Btn_Cancel();
    EXPECT_FALSE(stage().isUnderground);
    EXPECT_FALSE(stage().node().activeSelf());
    // Cancelling only hides the screen; CanvasManager still holds the same one for the next
    // opening.
    EXPECT_EQ(CanvasManager::instance->stage, &stage());
}

TEST_F(StageTest, EnteringAWarehouseStartsItsFirstRoomAndClosesTheScreen) {
    gm_->server.onoff = true;
    // Puts the tutorial on the step that entering the first warehouse completes, so the stored
    // step can be seen to advance by one.
    gm_->SaveTutorial(Tutorial::ENTER_STAGE_1);
    player().Setting(true);
    CanvasManager::instance->EnableWidget(EnumWidget::STAGE);
    engine::ui::Button* enter = box(2).btn;
    // Press refuses a button that is not interactable, so the locked box never gets as far as
    // entering.
    EXPECT_FALSE(enter->Press()) << "locked";
    ASSERT_TRUE(box(1).btn->Press());
    EXPECT_EQ(gm_->curArea, EnumArea::STAGE);
    EXPECT_EQ(gm_->curStage, 1);
    EXPECT_EQ(gm_->curRoom, 1);
    EXPECT_FALSE(stage().node().activeSelf());
    EXPECT_EQ(gm_->LoadTutorial(), Tutorial::ENTER_STAGE_1 + 1);
}

TEST_F(StageTest, AWarehouseBeyondTheDamageIsNotEntered) {
    Damage(10, false);
    box(5).Setting(5, gm_->GetStageLimitDamage(5));
    // Called directly, past the button that would be locked, to show that Enter compares the
    // damage with the limit itself.
    box(5).Enter();
    EXPECT_EQ(gm_->curArea, EnumArea::LOBBY);
}

TEST_F(StageTest, UndergroundWarehousesTakeATicketAfterAConfirmation) {
    // The limit is read before Init switches the mode. The damage is a hundred times the last
    // warehouse's, so it is the missing ticket that stops the entry below, not the damage.
    Damage(gm_->GetStageLimitDamage(12) * 100, false);
    stage().Init(true);
    box(9).Enter();
    EXPECT_TRUE(Message::instance->isShown());
    EXPECT_EQ(Message::instance->messageTxt->text, "지하티켓이 부족합니다");
    // The refusal has nothing to choose, so it comes without a cancel button.
    EXPECT_FALSE(Message::instance->isCancelShown());
    EXPECT_EQ(gm_->curArea, EnumArea::LOBBY);

    ASSERT_TRUE(gm_->SetEtc("Etc9", 2));
    box(9).Enter();
    // The last line gives the price and, in brackets, the tickets held: 1 of 2.
    EXPECT_EQ(Message::instance->messageTxt->text, "지하티켓을 사용하여 입장하시겠습니까?\n1 (2)");
    EXPECT_EQ(Message::instance->buttonTxt->text, "입장");
    EXPECT_TRUE(Message::instance->isCancelShown());
    EXPECT_EQ(gm_->GetEtcCount("Etc9"), 2) << "nothing is taken before the confirmation";
    // Confirming both takes the ticket and enters, so the count falls from 2 to 1 only here.
    Message::instance->btn();
    EXPECT_EQ(gm_->GetEtcCount("Etc9"), 1);
    EXPECT_EQ(gm_->curArea, EnumArea::STAGE);
    EXPECT_EQ(gm_->curStage, 9);
    EXPECT_TRUE(stage().isUnderground) << "the floor is underground until the lobby";

    // The copy keeps the record in memory while LoadPrefs replaces it with what is stored; the
    // lists agree only if the lower count was saved.
    PlayerDT stored = record();
    gm_->LoadPrefs();
    EXPECT_EQ(record().etcList, stored.etcList) << "the ticket's use is stored";
}

}  // namespace
}  // namespace game
