/*
 * Checks the texts and bars of the top menu by calling its update methods and reading the widgets
 * back. The stage caption is built from the manager's current stage and room, while the penalty
 * and boss values are passed in as arguments. The last test looks at the state before any update,
 * when only the lobby box is showing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/TopMenu.h"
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
    // Rooms up to 7 are named by number; 8 and 9 both read as the last floor.
    for (const Case& c : {Case{1, 1, "종이박스 창고 1층"}, Case{4, 7, "돌박스 창고 7층"},
                          Case{1, 8, "종이박스 창고 마지막 층"}, Case{12, 9, "맨틀박스 창고 마지막 층"}}) {
        gm_->curStage = c.stage;
        gm_->curRoom = c.room;
        menu().UpdateStageBox();
        EXPECT_EQ(menu().stageRoomTxt->text, c.caption);
    }
}

TEST_F(TopMenuTest, ThePenaltyNoticeIsHalvedByTheDish) {
    // The flag changes only the percentage in the notice. The amount is shown as given, with a
    // minus sign and grouping, so zero reads "-0".
    menu().UpdatePenaltyBox(false, 12345);
    EXPECT_EQ(menu().penaltyNoticeTxt->text, "보유골드 20% 차감");
    EXPECT_EQ(menu().penaltyGoldTxt->text, "-12,345");
    menu().UpdatePenaltyBox(true, 0);
    EXPECT_EQ(menu().penaltyNoticeTxt->text, "보유골드 10% 차감");
    EXPECT_EQ(menu().penaltyGoldTxt->text, "-0");
}

TEST_F(TopMenuTest, TheBossBarFillsAndCountsStacksInPlainDigits) {
    menu().UpdateHealthBar(0.25f);
    // Unlike the gold texts, the stack count has no thousands separator.
    menu().UpdateHealthStack(26000);
    EXPECT_FLOAT_EQ(menu().fillHealthImg->fillAmount, 0.25f);
    EXPECT_EQ(menu().healthStackTxt->text, "26000");
}

TEST_F(TopMenuTest, TheBoxesOfThePlayScreenStartHidden) {
    EXPECT_FALSE(menu().stageBox->activeSelf());
    EXPECT_FALSE(menu().penaltyBox->activeSelf());
    EXPECT_FALSE(menu().healthBarBox->activeSelf());
    EXPECT_TRUE(menu().lobbyBox->activeSelf());
    EXPECT_EQ(menu().gettingSlotList.size(), 15u);
}

}  // namespace
}  // namespace game
