/*
 * Checks the parts of the top menu around a dungeon run: the stage caption, the penalty notice,
 * the boss bar, the countdown, and which boxes show in which area. The simple cases call one
 * update method and read the widget it writes. The others move the player through the game manager
 * and press the real button, so they also cover the wiring between button, area and tutorial.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenProtection.h"
#include "game/ui/TopMenu.h"
#include "game/ui/Tutorial.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class TopMenuTest : public GameFixture {
  protected:
    TopMenu& menu() { return *TopMenu::instance; }
};

TEST_F(TopMenuTest, TheCaptionNamesTheWarehouseAndTheFloorTheLastOneByName) {
    struct Case {
        int32_t stage, room;
        const char* caption;
    };
    // The caption joins the name of the stage's warehouse with the floor. Room 7 still gets its
    // number, while rooms 8 and 9 both read as the last floor.
    for (const Case& c :
         {Case{1, 1, "종이박스 창고 1층"}, Case{4, 7, "돌박스 창고 7층"},
          Case{1, 8, "종이박스 창고 마지막 층"}, Case{12, 9, "맨틀박스 창고 마지막 층"}}) {
        gm_->curStage = c.stage;
        gm_->curRoom = c.room;
        menu().UpdateStageBox();
        EXPECT_EQ(menu().stageRoomTxt->text, c.caption);
    }
}

TEST_F(TopMenuTest, ThePenaltyNoticeIsHalvedByTheDish) {
    // The flag selects between 20% and 10% in the notice. The amount is the caller's figure,
    // printed with separators and a minus sign; the method does not halve it itself.
    menu().UpdatePenaltyBox(false, 12345);
    EXPECT_EQ(menu().penaltyNoticeTxt->text, "보유골드 20% 차감");
    EXPECT_EQ(menu().penaltyGoldTxt->text, "-12,345");
    menu().UpdatePenaltyBox(true, 0);
    EXPECT_EQ(menu().penaltyNoticeTxt->text, "보유골드 10% 차감");
    EXPECT_EQ(menu().penaltyGoldTxt->text, "-0");
}

TEST_F(TopMenuTest, TheBossBarFillsAndCountsStacksInPlainDigits) {
    menu().UpdateHealthBar(0.25f);
    // Unlike gold, the stack count has no thousands separator, so 26000 stays 26000.
    menu().UpdateHealthStack(26000);
    EXPECT_FLOAT_EQ(menu().fillHealthImg->fillAmount, 0.25f);
    EXPECT_EQ(menu().healthStackTxt->text, "26000");
}

TEST_F(TopMenuTest, TheBoxesOfThePlayScreenStartHidden) {
    EXPECT_FALSE(menu().stageBox->activeSelf());
    EXPECT_FALSE(menu().penaltyBox->activeSelf());
    EXPECT_FALSE(menu().healthBarBox->activeSelf());
    EXPECT_TRUE(menu().lobbyBox->activeSelf());
    // The pool of notice lines is already complete at the start, before any notice arrives.
    EXPECT_EQ(menu().gettingSlotList.size(), 15u);
}

TEST_F(TopMenuTest, TheLeaveButtonTakesThePlayerHomeAndCompletesItsTutorialStep) {
    gm_->server.onoff = true;
    gm_->curStage = 1;
    gm_->curRoom = 0;
    gm_->MoveStage();
    ASSERT_TRUE(menu().stageBox->activeSelf());
    // Finishing a task only counts while its step is the saved one, so the step is set before the
    // button is pressed.
    gm_->SaveTutorial(Tutorial::LEAVE_STAGE);
    engine::Node* leave = menu().stageBox->Find("Btn_LeaveStage");
    ASSERT_NE(leave, nullptr);
    // Pressing the button found in the scene, instead of calling the handler, also proves that the
    // two are connected.
    ASSERT_TRUE(leave->GetComponent<engine::ui::Button>()->Press());
    EXPECT_EQ(gm_->curArea, EnumArea::LOBBY);
    EXPECT_EQ(gm_->LoadTutorial(), Tutorial::LEAVE_STAGE + 1);
    EXPECT_FALSE(menu().stageBox->activeSelf());
    EXPECT_TRUE(menu().lobbyBox->activeSelf());
}

TEST_F(TopMenuTest, TheScreenSaverButtonShowsInTheTrainingRoomAndStartsTheSaver) {
    gm_->server.onoff = true;
    EXPECT_FALSE(menu().screenProtectionBtn->activeSelf());
    // The move is what turns the button on; it was hidden a line earlier.
    gm_->MoveTrainingRoom();
    ASSERT_TRUE(menu().screenProtectionBtn->activeSelf());
    ASSERT_TRUE(menu().screenProtectionBtn->GetComponent<engine::ui::Button>()->Press());
    EXPECT_TRUE(ScreenProtection::instance->isEnable);
}

TEST_F(TopMenuTest, ACountdownShowsAtOnceAndAnotherReplacesIt) {
    menu().UpdateStageBox_Timer(120);
    EXPECT_EQ(menu().stageRoomTxt->text, "남은시간 120초");
    scene_.RunFor(3.0f);
    EXPECT_EQ(menu().stageRoomTxt->text, "남은시간 117초");
    // Starting again must end the running countdown. If both kept counting on the same timer, one
    // second would take more than 1 off 30 and the result would fall below 29.
    menu().UpdateStageBox_Timer(30);
    scene_.RunFor(1.0f);
    EXPECT_EQ(menu().timer, 29) << "one countdown at a time";
    // After the stop, five more seconds must leave the timer where it was.
    menu().StopDungeonTimer();
    scene_.RunFor(5.0f);
    EXPECT_EQ(menu().timer, 29);
}

}  // namespace
}  // namespace game
