/*
 * Follows the tutorial from its stored step to its end. TaskDone advances the stored step when the
 * finished task is the current one and opens the success panel; Btn_Success then closes that panel
 * and shows the next task, or hides the tutorial after the last. The step lives in the game
 * manager, so a new start resumes from it.
 */
#include "game/ui/Tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class TutorialTest : public UiFixture {
  protected:
    Tutorial& tutorial() { return *Tutorial::instance; }
    bool shown() { return tutorial().node().activeSelf(); }
};

TEST_F(TutorialTest, SettingShowsTheTaskOrHidesWhenAllAreDone) {
    tutorial().Setting(3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(tutorial().indexTxt->text, "3/10");
    EXPECT_EQ(tutorial().explainTxt->text, "박스창고비콘으로 이동하여 종이박스 창고에 들어가세요");
    // Step 10 still has a task to show, and 11 is the first step that hides the panel.
    tutorial().Setting(10);
    EXPECT_EQ(tutorial().explainTxt->text, "스킬비콘으로 이동하여 스킬을 구매하고 착용하세요");
    tutorial().Setting(11);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(tutorial().isSuccessShown());
}

TEST_F(TutorialTest, AHookCompletesOnlyTheCurrentTask) {
    gm_->SaveTutorial(7);
    // The stored step is 7, so finishing another task out of turn changes no step, opens no panel
    // and plays no sound.
    Tutorial::TaskDone(Tutorial::STRENGTH_150);
    EXPECT_EQ(gm_->LoadTutorial(), 7);
    EXPECT_FALSE(tutorial().isSuccessShown());
    EXPECT_TRUE(Effects().empty());

    gm_->SaveTutorial(8);
    Tutorial::TaskDone(Tutorial::STRENGTH_150);
    EXPECT_EQ(gm_->LoadTutorial(), 9);
    EXPECT_TRUE(tutorial().isSuccessShown());
    EXPECT_EQ(Effects(), (std::vector<int32_t>{53}));

    // The stored step is already 9, so repeating the same call no longer matches it.
    Tutorial::TaskDone(Tutorial::STRENGTH_150);
    EXPECT_EQ(gm_->LoadTutorial(), 9) << "a task completes once";
}

TEST_F(TutorialTest, TheSuccessButtonShowsTheNextTask) {
    tutorial().Setting(0);
    Tutorial::TaskDone(Tutorial::WEAR_EQUIP);
    // Drops the sound of the completed task, which leaves just the button's own.
    MarkSounds();
    tutorial().Btn_Success();
    EXPECT_FALSE(tutorial().isSuccessShown());
    EXPECT_TRUE(shown());
    EXPECT_EQ(tutorial().indexTxt->text, "1/10");
    EXPECT_EQ(tutorial().explainTxt->text, "옷장비콘으로 이동하여 '모자 1'을 구매하고 착용하세요");
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
}

TEST_F(TutorialTest, TheWholeChainEndsWithTheFireworkSoundsAndHides) {
    tutorial().Setting(gm_->LoadTutorial());
    // Each round needs both calls: TaskDone moves the stored step and Btn_Success brings up the
    // next task, which the next round expects to see.
    for (int32_t task = 0; task < Tutorial::kTaskCount; ++task) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(shown());
        Tutorial::TaskDone(task);
        ASSERT_EQ(gm_->LoadTutorial(), task + 1);
        // Marked anew in every round, so after the loop Effects holds only the sounds of the last
        // button press.
        MarkSounds();
        tutorial().Btn_Success();
    }
    EXPECT_FALSE(shown());
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0, 53, 54}));
    EXPECT_EQ(gm_->LoadTutorial(), Tutorial::FINISHED);
}

TEST_F(TutorialTest, TheGameStartsAtTheStoredStep) {
    gm_->SaveTutorial(4);
    gm_->StartGame();
    EXPECT_TRUE(shown());
    EXPECT_EQ(tutorial().indexTxt->text, "4/10");
}

TEST_F(TutorialTest, AFinishedTutorialStaysHiddenFromTheStart) {
    gm_->SaveTutorial(11);
    gm_->StartGame();
    EXPECT_FALSE(shown());
}

TEST_F(TutorialTest, ADamagedStoredStepShowsTheFirstTask) {
    // A negative step is no valid index into the script, so it must fall back to entry 0 and still
    // show the panel.
    tutorial().Setting(-4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(tutorial().explainTxt->text, tutorial().tutoScript[0]);
}

}  // namespace
}  // namespace game
