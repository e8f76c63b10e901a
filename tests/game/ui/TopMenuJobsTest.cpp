/*
 * Drives the job page of the top menu (box C) through its button handlers and checks the player
 * record, the saved preferences, the texts and the dialogs they leave behind. Most cases write
 * stat entries straight into the record, call the handler, then read the same entries back from
 * memory and from storage. The page has to be refreshed by OpenBoxC, ChooseJob or an update call
 * before its widgets mean anything, because a direct write to the record redraws nothing. A dialog
 * that one step opens is closed with Message's btn before the next step looks at the dialog.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/data/DataTableManager.h"
#include "game/ui/Message.h"
#include "game/ui/TopMenu.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// Indices into the record's stat list. kJobStat and kJobExp share 10 without clashing, because
// kJobExp and kJobSkill are bases to which a job number starting at 1 is added: job 1 keeps its
// experience at 11 and its skill level at 14.
constexpr int32_t kExp = 9, kJobStat = 10, kJobExp = 10, kJobSkill = 13, kExp2 = 17;

class TopMenuJobsTest : public UiFixture {
  protected:
    TopMenu& menu() { return *TopMenu::instance; }
    // Returns a reference, so assigning through it changes the live record but neither the
    // preferences nor the widgets.
    int32_t& stat(int32_t i) { return gm_->record().stat.at(i); }
    // The default of -1 tells a key that was never saved from a level saved as 0.
    int32_t Stored(int32_t i) { return scene_.prefs().GetInt("stat" + std::to_string(i), -1); }
    // A closed dialog reads as an empty string, so text left over from an earlier message cannot
    // satisfy a check.
    std::string Dialog() {
        return Message::instance->isShown() ? Message::instance->messageTxt->text : "";
    }
    // Damage enough for every floor, so that box C is open.
    void OpenBoxC() {
        // A quarter of the 64-bit maximum leaves a factor of four before a multiplication
        // overflows.
        gm_->player->damage = std::numeric_limits<int64_t>::max() / 4;
        menu().isfirstOpenWidget = true;
        menu().UpdateStatUpBoxC();
    }
    void ChooseJob(int32_t job) {
        // The flag lets the job change go through wherever the player is; without it the choice is
        // refused outside the lobby.
        menu().isfirstOpenWidget = true;
        menu().Btn_JobMenu(job);
    }
};

TEST_F(TopMenuJobsTest, BoxCStaysCoveredUntilTheDamageClearsFloorSix) {
    gm_->player->damage = 10;
    menu().UpdateStatUpBoxC();
    EXPECT_TRUE(menu().jobLockBox->activeSelf());
    OpenBoxC();
    EXPECT_FALSE(menu().jobLockBox->activeSelf());
    EXPECT_TRUE(menu().expBox[0]->activeSelf());
    EXPECT_FALSE(menu().expBox[1]->activeSelf());
    EXPECT_TRUE(menu().firstMenuBox->activeSelf()) << "no job yet";
    EXPECT_FALSE(menu().jobSkillBoxBtn->interactable);
    // Page 2 has no experience rows, so both row boxes must be off.
    menu().Btn_ExpMenu(2);
    EXPECT_FALSE(menu().expBox[0]->activeSelf());
    EXPECT_FALSE(menu().expBox[1]->activeSelf());
}

TEST_F(TopMenuJobsTest, TheJobStatTakesExperienceAndGoldAndRaisesTheMaximumDamage) {
    OpenBoxC();
    stat(kJobStat) = 4;
    // The next level costs its own number in experience: going from 4 to 5 takes 5, and the gold
    // below is the price at level 4. Both balances must therefore land on exactly 0.
    stat(kExp) = 5;
    gm_->record().gold = gm_->GetJobStatUpPrice(4);
    // Rebuilds the player's stats from the record, so that the value kept as the baseline belongs
    // to level 4.
    gm_->player->Setting(false);
    const float before = gm_->player->perMaxDamage;
    menu().Btn_JobStatUp();
    EXPECT_EQ(stat(kJobStat), 5);
    EXPECT_EQ(stat(kExp), 0);
    EXPECT_EQ(gm_->record().gold, 0);
    EXPECT_EQ(Stored(kJobStat), 5);
    EXPECT_EQ(Stored(kExp), 0);
    EXPECT_EQ(scene_.prefs().GetLong("gold", -1), 0);
    EXPECT_GT(gm_->player->perMaxDamage, before);
    // Level 5 gives 1.0%, which is 0.2% a level, and the experience price shown moves on to 6.
    EXPECT_EQ(menu().jobStatValueTxt->text, "+1.0%");
    EXPECT_EQ(menu().jobStatUpPriceTxt2->text, "6");

    menu().Btn_JobStatUp();  // neither gold nor experience left
    EXPECT_EQ(stat(kJobStat), 5);
}

TEST_F(TopMenuJobsTest, SecondExperienceRowsHaveNoCapAndTheLastGivesFourPercent) {
    OpenBoxC();
    menu().Btn_ExpMenu(1);
    stat(kExp2) = 1'000;
    // The second rows start at index 18, right behind their experience at 17, so row 5 is stat 23.
    stat(18 + 5) = 7;
    gm_->record().gold = 10'000'000'000;
    // Read before the purchase, since the price depends on the level held, which is 8 afterwards.
    const int64_t price = gm_->GetJobStatUpPrice(7);
    menu().Btn_Exp2Up(5);
    EXPECT_EQ(stat(23), 8);
    EXPECT_EQ(stat(kExp2), 1'000 - 8);
    EXPECT_EQ(gm_->record().gold, 10'000'000'000 - price);
    EXPECT_EQ(Stored(23), 8);
    EXPECT_EQ(Stored(kExp2), 992);
    // Eight levels at 4% each make 32%; row 0 shows that the neighbours stay untouched.
    EXPECT_EQ(menu().elementStatTxt[5]->text, "+32.0%");
    EXPECT_EQ(menu().elementStatTxt[0]->text, "+0.0%");
}

TEST_F(TopMenuJobsTest, AJobIsChosenInTheLobbyOrRightAfterThePanelOpens) {
    OpenBoxC();
    ChooseJob(2);
    EXPECT_EQ(gm_->LoadJobIndex(), 2);
    EXPECT_FALSE(menu().firstMenuBox->activeSelf());
    EXPECT_TRUE(menu().jobSkillBoxBtn->interactable);
    // The table counts from 0 and jobs from 1, so job 2 is row 1, while the sprite name uses the
    // job number itself.
    EXPECT_EQ(menu().jobNameTxt1->text, DataTableManager::instance->jobDT.at(1).name);
    EXPECT_EQ(menu().jobBackImg->sprite(), "Sprite/Job/Job2");

    gm_->curArea = EnumArea::STAGE;
    // With the flag cleared and the player in a stage, the choice must end in the lobby-only
    // dialog and keep job 2.
    menu().isfirstOpenWidget = false;
    menu().Btn_JobMenu(3);
    EXPECT_EQ(Dialog(), "아지트에서만 가능합니다");
    EXPECT_EQ(gm_->LoadJobIndex(), 2);
    Message::instance->btn();
    ChooseJob(3);  // the first refresh after opening is allowed anywhere
    EXPECT_EQ(gm_->LoadJobIndex(), 3);

    menu().Btn_ExpMenu(1);  // turning the page outside the lobby leaves the job alone
    EXPECT_EQ(Dialog(), "");
    EXPECT_TRUE(menu().expBox[1]->activeSelf());
}

TEST_F(TopMenuJobsTest, JobExperienceOneFortyAllowsSkillLevelSixButNotSeven) {
    ChooseJob(1);
    // Button i buys level i + 1. With level 6 held, button 5 is hidden and button 6 is the next
    // offer, which 140 job experience does not open yet.
    stat(kJobSkill + 1) = 6;
    stat(kJobExp + 1) = 140;
    menu().Btn_JobSkillBox();
    ASSERT_TRUE(menu().jobSkillBox->activeSelf());
    EXPECT_FALSE(menu().jobUpgradeBtn[5]->node().activeSelf()) << "levels held are hidden";
    EXPECT_TRUE(menu().jobUpgradeBtn[6]->node().activeSelf());
    EXPECT_FALSE(menu().jobUpgradeBtn[6]->interactable);
    EXPECT_EQ(menu().jobExpPercentTxt->text, "140%");
    EXPECT_EQ(menu().jobExpPriceTxt->text, "100");

    // One point of job experience costs 100 here, so 140 becomes 141 and the experience drops to
    // 0. That single point opens button 6 and leaves button 7 closed.
    stat(kExp) = 100;
    menu().Btn_ChangeJobExp();
    EXPECT_EQ(stat(kJobExp + 1), 141);
    EXPECT_EQ(stat(kExp), 0);
    EXPECT_EQ(Stored(kJobExp + 1), 141);
    EXPECT_TRUE(menu().jobUpgradeBtn[6]->interactable);
    EXPECT_FALSE(menu().jobUpgradeBtn[7]->interactable);

    gm_->record().coin = 150;
    // Sets the starting point for Effects, so the list below holds just the sounds of the
    // purchase.
    MarkSounds();
    menu().Btn_BuyJobSkill(6);
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0, 4, 69}));
    EXPECT_EQ(stat(kJobSkill + 1), 7);
    EXPECT_EQ(gm_->record().coin, 50) << "levels 6 to 10 cost 100";
    EXPECT_EQ(Stored(kJobSkill + 1), 7);
    EXPECT_EQ(scene_.prefs().GetInt("coin", -1), 50);
    EXPECT_FALSE(menu().jobUpgradeBtn[6]->node().activeSelf());
}

TEST_F(TopMenuJobsTest, JobExperienceRefusals) {
    ChooseJob(1);
    menu().Btn_JobSkillBox();
    // At 99 the next point costs more than the 9 experience held, so nothing is spent.
    stat(kJobExp + 1) = 99;
    stat(kExp) = 9;
    menu().Btn_ChangeJobExp();
    EXPECT_EQ(Dialog(), "경험이 부족합니다");
    EXPECT_EQ(stat(kJobExp + 1), 99);
    Message::instance->btn();
    // 200 is the ceiling: the handler refuses even with plenty of experience and takes none of it.
    stat(kJobExp + 1) = 200;
    stat(kExp) = 1'000;
    menu().Btn_ChangeJobExp();
    EXPECT_EQ(Dialog(), "경험이 충분합니다");
    EXPECT_EQ(stat(kExp), 1'000);
    Message::instance->btn();

    stat(kJobSkill + 1) = 0;
    gm_->record().coin = 49;
    // The stats were changed behind the menu's back, so the box is redrawn before its button is
    // used. The first level costs 50, one more than the 49 gold bars held.
    menu().UpdateJobSkillBox();
    menu().Btn_BuyJobSkill(0);
    EXPECT_EQ(Dialog(), "금괴가 부족합니다");
    EXPECT_EQ(stat(kJobSkill + 1), 0);
}

TEST_F(TopMenuJobsTest, AJobSkillRaisesTheCharactersStats) {
    ChooseJob(1);
    stat(kJobExp + 1) = 200;
    gm_->record().coin = 1'000;
    gm_->player->Setting(false);
    const float criticalBefore = gm_->player->critical;
    const float criticalDamageBefore = gm_->player->criticalDamage;
    menu().Btn_JobSkillBox();
    // Goes up one level per button. Levels 1 to 5 cost 50 and 6 to 10 cost 100, 750 together,
    // which leaves 250 of the 1,000 gold bars.
    for (int32_t i = 0; i < 10; ++i) menu().Btn_BuyJobSkill(i);
    EXPECT_EQ(stat(kJobSkill + 1), 10);
    EXPECT_EQ(gm_->record().coin, 1'000 - 5 * 50 - 5 * 100);
    // The first job's two stats are critical chance and critical damage.
    EXPECT_GT(gm_->player->critical, criticalBefore);
    EXPECT_GT(gm_->player->criticalDamage, criticalDamageBefore);
}

}  // namespace
}  // namespace game
