/*
 * Checks that the bar at the top shows the player's name, gold and gold bars, first when the game
 * starts and then after each change of currency. The amounts are changed through the game manager,
 * and the bar has to follow without a separate refresh.
 */
#include "game/core/records/PlayerDT.h"
#include "game/ui/TopState.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class TopStateTest : public UiFixture {
  protected:
    TopState& bar() { return *TopState::instance; }
};

TEST_F(TopStateTest, TheStartWritesTheRecordsNameAndAmounts) {
    gm_->record() = PlayerDT("창고지기");
    gm_->record().gold = 1'234'567;
    gm_->record().coin = 4321;
    // The setting is both saved and set live before the start, which shortens 1,234,567 to 1M and
    // 4,321 to 4K.
    gm_->SaveIsSimpleString(true);
    gm_->isSimpleString = true;
    gm_->StartGame();
    EXPECT_EQ(bar().nicknameTxt->text, "창고지기");
    EXPECT_EQ(bar().goldTxt->text, "1M");
    EXPECT_EQ(bar().coinTxt->text, "4K");
}

TEST_F(TopStateTest, TheCurrencyOperationsRewriteTheirAmount) {
    gm_->record().gold = 0;
    gm_->record().coin = 0;
    gm_->AddGold(12'345);
    EXPECT_EQ(bar().goldTxt->text, "12,345");
    EXPECT_TRUE(gm_->SubGold(345));
    EXPECT_EQ(bar().goldTxt->text, "12,000");
    // 1,000,000 is more than the 12,000 left, so the call returns false and neither the amount nor
    // its text moves.
    EXPECT_FALSE(gm_->SubGold(1'000'000));
    EXPECT_EQ(bar().goldTxt->text, "12,000");
    gm_->isSimpleString = true;
    gm_->AddCoin(1500);
    EXPECT_EQ(bar().coinTxt->text, "1,500") << "gold bars always show in full";
    EXPECT_TRUE(gm_->SubCoin(200));
    EXPECT_EQ(bar().coinTxt->text, "1,300");
}

}  // namespace
}  // namespace game
