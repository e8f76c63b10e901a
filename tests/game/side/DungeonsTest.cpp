/*
 * Plays the two dungeons through their dialogs, screens and beacon and checks what they cost, how
 * long they last and what they pay. The cave takes torches and has an auto clear that turns them
 * into red stones, and the other dungeon has one boss for each grade. Tests set the materials with
 * Hold, press what a player would press, let time pass with Run, then read the dialog, the counts
 * and the current area. Payment comes at once, but the cave and the re-entry beacon change the
 * area after a delay, so the area is checked on both sides of a Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/Boss_dungeonB.h"
#include "game/combat/Cannon.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingGold.h"
#include "game/combat/Trap.h"
#include "game/combat/Turret.h"
#include "game/side/DungeonAAutoClear.h"
#include "game/side/DungeonBStage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {
namespace {

// The helpers read the live game through its single instances, so a value has to be read again
// after each step that may change it.
class DungeonsTest : public CombatFixture {
  protected:
    int32_t Torches() { return gm().GetEtcCount("Etc0"); }
    int32_t RedStones() { return gm().GetEtcCount("Etc1"); }
    // SetEtc takes a change and not a total, so the difference is sent: holding 7 and wanting 4
    // sends -3. Nothing is sent when the count is already right.
    void Hold(const char* material, int32_t count) {
        const int32_t now = gm().GetEtcCount(material);
        if (count != now) {
            ASSERT_TRUE(gm().SetEtc(material, count - now));
        }
    }
    // With no dialog open this gives "(none)", so the text of a closed dialog cannot pass for a
    // new one.
    std::string Dialog() {
        return Message::instance->isShown() ? Message::instance->messageTxt->text : "(none)";
    }
    CanvasManager& canvas() { return *CanvasManager::instance; }
    DungeonAAutoClear& autoClear() { return *DungeonAAutoClear::instance; }
    Boss_dungeonB* Boss() {
        // The pool keeps hidden bosses as well, so the active one is searched for. The result is
        // null when there is none, and callers check that first.
        for (Boss_dungeonB* b : pool().Boss_dungeonBList.entries())
            if (b->node().activeSelf()) return b;
        return nullptr;
    }
};

// The cost is 3 torches, or 2 with dish 9. The dialog names the cost and, in brackets, the count
// held, and each cost is tried with one torch too few and with exactly enough.
TEST_F(DungeonsTest, TheCaveRefusesWithoutEnoughTorchesAndCostsOneLessWithDish9) {
    struct Case {
        bool dish9;
        int32_t torches;
        const char* dialog;
        int32_t left;  // after the confirmation
    };
    for (const Case& c : {Case{false, 2, "횃불이 3개 필요합니다\n(2)", 2},
                          Case{false, 3, "횃불을 3개 사용하여 지하굴에 입장합니다\n(3)", 0},
                          Case{true, 1, "횃불이 2개 필요합니다\n(1)", 1},
                          Case{true, 2, "횃불을 2개 사용하여 지하굴에 입장합니다\n(2)", 0}}) {
        SCOPED_TRACE(c.dialog);
        // A case that was let in ends inside the cave, so each one starts by going back to the
        // lobby.
        gm().MoveLobby();
        record().cookingList.at(9) = c.dish9;
        Hold("Etc0", c.torches);
        canvas().EnableWidget(EnumWidget::DUNGEON_A);
        EXPECT_EQ(Dialog(), c.dialog);
        // Read before the button closes the dialog. A cancel button marks the question, while a
        // refusal has none, and this decides which area is expected.
        const bool asks = Message::instance->isCancelShown();
        Message::instance->btn();
        EXPECT_EQ(Torches(), c.left);
        // The torches are already gone here, but the move takes time and the player is still in
        // the lobby.
        EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
        Run(1.6f);
        EXPECT_EQ(gm().curArea, asks ? EnumArea::DUNGEON_A : EnumArea::LOBBY);
    }
}

// The count is checked when the dialog opens and again when it is confirmed. Here 3 torches open
// it, one is spent, and the confirmation finds 2: it refuses and leaves those 2 alone.
TEST_F(DungeonsTest, TheCaveTakesTheCostAgainWhenConfirmed) {
    Hold("Etc0", 3);
    canvas().AskDungeonA();
    ASSERT_TRUE(Message::instance->isCancelShown());
    ASSERT_TRUE(gm().SetEtc("Etc0", -1));  // spent elsewhere while the dialog was open
    Message::instance->btn();
    EXPECT_EQ(Dialog(), "횟불이 부족합니다");
    EXPECT_EQ(Torches(), 2);
    // Longer than the 1.6 s an accepted entry is given, so a late move would show.
    Run(2.0f);
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
}

TEST_F(DungeonsTest, TheCaveTimerSendsThePlayerHomeOneSecondAfterShowingZero) {
    Hold("Etc0", 3);
    canvas().MoveDungeonA();
    // Covers the move into the cave, with the timer still on its first number.
    Run(1.5f);
    ASSERT_EQ(gm().curArea, EnumArea::DUNGEON_A);
    EXPECT_EQ(top().stageRoomTxt->text, "남은시간 60초");
    Run(59.9f);
    EXPECT_EQ(top().stageRoomTxt->text, "남은시간 1초");
    // 60.9 s into the count: 0 is on show, but the player stays until the next step a second
    // later, which sends them home and leaves -1 in the text.
    Run(1.0f);
    EXPECT_EQ(top().stageRoomTxt->text, "남은시간 0초");
    EXPECT_EQ(gm().curArea, EnumArea::DUNGEON_A);
    Run(1.0f);
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    EXPECT_EQ(top().stageRoomTxt->text, "남은시간 -1초");
    EXPECT_FALSE(top().iEnumTimer.IsRunning());
}

TEST_F(DungeonsTest, TheAutoClearTurnsTorchesIntoRedStones) {
    struct Case {
        bool dish9;
        int32_t torches, stones;
        int32_t maxV, afterMax;  // the clears the torches pay for, the slider after the max button
    };
    // The slider's limit is the torches divided by the cost, rounded down: 7 / 3 = 2, 7 / 2 = 3
    // with dish 9, 30 / 3 = 10. The max button also minds the room for stones at 10 a clear: from
    // 470 two clears reach 490 and a third would make 500, too many, and from 494 not even one
    // fits.
    for (const Case& c : {Case{false, 7, 0, 2, 2}, Case{true, 7, 0, 3, 3},
                          Case{false, 30, 494, 10, 0}, Case{false, 30, 470, 10, 2}}) {
        record().cookingList.at(9) = c.dish9;
        Hold("Etc0", c.torches);
        Hold("Etc1", c.stones);
        canvas().EnableWidget(EnumWidget::DUNGEON_A_AUTOCLEAR);
        ASSERT_TRUE(autoClear().node().activeSelf());
        EXPECT_EQ(autoClear().maxV, c.maxV);
        EXPECT_EQ(autoClear().clearNumSlider->value(), 0);
        EXPECT_EQ(autoClear().etcCountTxt->text, "0/" + std::to_string(c.torches));
        autoClear().Btn_MaxValue();
        EXPECT_EQ(autoClear().clearNumSlider->value(), c.afterMax)
            << c.torches << " torches, " << c.stones;
        // Closed so that the next case opens the screen afresh and works out its limits from the
        // new counts.
        autoClear().node().SetActive(false);
    }
}

TEST_F(DungeonsTest, AnAutoClearPaysItsTorchesAndGoesHome) {
    Hold("Etc0", 7);
    Hold("Etc1", 480);
    canvas().EnableWidget(EnumWidget::DUNGEON_A_AUTOCLEAR);
    // Two clears cost 6 of the 7 torches. Set by hand, the slider may pass what the max button
    // would choose: 480 + 20 = 500 is over the maximum, so the reward text carries a warning but
    // the clear is allowed.
    autoClear().clearNumSlider->SetValue(2);
    EXPECT_EQ(autoClear().needCount, 6);
    EXPECT_EQ(autoClear().etcCountTxt->text, "6/7");
    EXPECT_EQ(autoClear().clearNumTxt->text, "2");
    EXPECT_EQ(autoClear().rewardCountTxt->text, "20<color=#ff0000> (최대개수초과)</color>");
    // A sound count is compared before and after, as earlier steps may have played the same clip.
    const int64_t clearSounds = Played(76);
    autoClear().Btn_AutoClear();
    EXPECT_EQ(Torches(), 1);
    EXPECT_EQ(RedStones(), gm().maxEtcCount) << "what does not fit is lost";
    EXPECT_EQ(Played(76), clearSounds + 1);
    EXPECT_FALSE(autoClear().node().activeSelf());
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
}

TEST_F(DungeonsTest, AnAutoClearWithoutTorchesIsRefused) {
    Hold("Etc0", 0);
    canvas().EnableWidget(EnumWidget::DUNGEON_A_AUTOCLEAR);
    // The slider is at 0 and there are no torches. The refusal leaves the screen open, unlike a
    // clear that goes through.
    autoClear().Btn_AutoClear();
    EXPECT_EQ(Dialog(), "횃불이 부족합니다");
    EXPECT_TRUE(autoClear().node().activeSelf());
}

TEST_F(DungeonsTest, EachBossGradeHasItsHealthDropsAndTimer) {
    for (int32_t grade = 1; grade <= DungeonBStage::kGradeCount; ++grade) {
        SCOPED_TRACE(grade);
        // Goes straight to the grade, so no torches are needed, and the boss is there without any
        // Run.
        gm().MoveDungeonB(grade);
        Boss_dungeonB* boss = Boss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->grade, grade);
        EXPECT_EQ(boss->maxHealth, gm().GetDungeonBBossMaxHealth(grade));
        EXPECT_EQ(boss->curHealth, boss->maxHealth);
        EXPECT_EQ(boss->healthStack, gm().GetDungeonBBossMaxHealthStack(grade));
        EXPECT_EQ(top().timer, 120);
        EXPECT_TRUE(top().healthBarBox->activeSelf());
        EXPECT_FLOAT_EQ(top().fillHealthImg->fillAmount, 1.0f);
        EXPECT_EQ(top().healthStackTxt->text, std::to_string(boss->healthStack));
        EXPECT_EQ(player().targetList.back(), boss);
        EXPECT_FALSE(gm().dungeonB_re->activeSelf());

        // Exactly what is left: the stacks in one stacked hit, then the remainder.
        if (boss->healthStack > 0) boss->AnyDamage(boss->healthStack, true, false, false);
        // The current health is read after the stacked hit, so this is the exact remainder and the
        // boss falls at zero, not through excess damage.
        boss->AnyDamage(boss->curHealth, false, false, false);
        EXPECT_FALSE(boss->node().activeSelf()) << "it dies";
        EXPECT_EQ(pool().lootingGoldList.ActiveCount(), 30u);
        for (LootingGold* g : pool().lootingGoldList.entries()) {
            // Hidden entries of the pool may hold values from an earlier drop, so they are passed
            // over.
            if (!g->node().activeSelf()) continue;
            EXPECT_EQ(g->value, gm().GetDungeonBDropGold(grade));
        }
        ASSERT_EQ(pool().lootingEquipList.ActiveCount(), 1u);
        for (LootingEquip* e : pool().lootingEquipList.entries()) {
            if (!e->node().activeSelf()) continue;
            EXPECT_EQ(e->equip, EnumEquip::NECKLACE);
            EXPECT_EQ(e->grade, grade);
            // A level the grade's necklaces are drawn at (grade x 80 - 50 up to below grade x 80).
            EXPECT_GE(e->value, std::max(grade * 80 - 50, 1));
            // With the line above, grade 1 allows levels 30 to 79 and grade 2 allows 110 to 159.
            EXPECT_LT(e->value, grade * 80);
        }
        EXPECT_TRUE(gm().dungeonB_re->activeSelf()) << "the re-entry beacon";
        EXPECT_FALSE(top().iEnumTimer.IsRunning());
        EXPECT_FALSE(gm().iEnumDungeonRoutine.IsRunning());
        EXPECT_EQ(pool().turretList.ActiveCount() + pool().cannonList.ActiveCount() +
                      pool().trapList.ActiveCount(),
                  0u);
        // Leaves the dungeon so that the next grade starts with no boss or loot of this one.
        gm().MoveLobby();
    }
}

TEST_F(DungeonsTest, TheBossBarFollowsHitsAndDish25ShortensTheFight) {
    record().cookingList.at(25) = true;
    gm().MoveDungeonB(1);
    Boss_dungeonB* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->maxHealth, 270'000'000);  // 300,000,000 x 0.9
    const int64_t deaths = Played(60);
    // 67,500,000 is a quarter of 270,000,000, which leaves the bar at 0.75. The next hit takes
    // 202,499,999 of the remaining 202,500,000, so the boss must survive on a single point.
    boss->AnyDamage(67'500'000, false, false, false);
    EXPECT_FLOAT_EQ(top().fillHealthImg->fillAmount, 0.75f);
    EXPECT_TRUE(boss->node().activeSelf());
    boss->AnyDamage(202'499'999, false, false, false);
    EXPECT_TRUE(boss->node().activeSelf()) << "one point left";
    boss->AnyDamage(1, false, false, false);
    EXPECT_FALSE(boss->node().activeSelf());
    EXPECT_EQ(Played(60), deaths + 1);
    EXPECT_EQ(engine::Audio::Of(scene_).music(), -1) << "the music stops";
}

TEST_F(DungeonsTest, AGradeWithoutAPictureHasNoBoss) {
    for (int32_t grade : {0, 13}) {
        // Setting is called on a pooled boss directly. It reports a grade it cannot show by
        // returning false, here for one below the first grade and one above those with a picture.
        Boss_dungeonB& boss = *pool().Boss_dungeonBList.entries().front();
        EXPECT_FALSE(boss.Setting(grade)) << grade;
    }
}

TEST_F(DungeonsTest, TheGradeScreenNamesTheDropsAndTakesFiveTorches) {
    canvas().EnableWidget(EnumWidget::DUNGEON_B_STAGE);
    DungeonBStage& screen = *DungeonBStage::instance;
    ASSERT_TRUE(screen.node().activeSelf());
    ASSERT_EQ(screen.rewardTxt.size(), 5u);
    EXPECT_EQ(screen.rewardTxt[0]->text, "평범 목걸이 드랍");
    EXPECT_EQ(screen.rewardTxt[4]->text, "전설 목걸이 드랍");
    // The names start at grade 1, so index 4 is grade 5 and must carry that grade's colour.
    const std::array<float, 4> legend = gm().GetGradeColor(5, 1);
    EXPECT_EQ(screen.rewardTxt[4]->color,
              (engine::Color{legend[0], legend[1], legend[2], legend[3]}));

    Hold("Etc0", 4);
    // Hold changes the count but not the open screen, so the screen has to be refreshed before its
    // text and colour are read.
    screen.UpdateBox();
    EXPECT_EQ(screen.curEtcCountTxt->text, "4");
    EXPECT_EQ(screen.curEtcCountTxt->color, (engine::Color{1, 0, 0, 1}));
    screen.Btn_EnterStage(3);
    EXPECT_EQ(Dialog(), "횃불이 부족합니다");
    EXPECT_EQ(Torches(), 4);
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);

    Hold("Etc0", 5);
    screen.UpdateBox();
    EXPECT_EQ(screen.curEtcCountTxt->color, engine::colors::kWhite);
    // Unlike the cave, this entry changes the area within the call, so no Run is needed before the
    // checks.
    screen.Btn_EnterStage(3);
    EXPECT_EQ(Torches(), 0);
    EXPECT_EQ(gm().curArea, EnumArea::DUNGEON_B);
    EXPECT_EQ(gm().dungeonB_grade, 3);
    EXPECT_FALSE(screen.node().activeSelf());
}

TEST_F(DungeonsTest, TheReEntryBeaconPaysAndReturnsToTheLastGrade) {
    // The beacon offers no choice of grade: it uses this remembered one, which the boss at the end
    // must match.
    gm().dungeonB_grade = 4;
    Hold("Etc0", 4);
    canvas().EnableWidget(EnumWidget::DUNGEON_B_RE);
    EXPECT_EQ(Dialog(), "횃불이 부족합니다");
    // Closes the refusal, so that its dialog is not open during the second try.
    Message::instance->btn();
    Hold("Etc0", 6);
    // Set by hand, as if the player stood beside the beacon after a fight. The way back leads
    // through the lobby: 5 of the 6 torches go at once, the area reads LOBBY, and the dungeon
    // follows within 1.6 s.
    gm().curArea = EnumArea::DUNGEON_B;
    canvas().EnableWidget(EnumWidget::DUNGEON_B_RE);
    EXPECT_EQ(Torches(), 1);
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    Run(1.6f);
    EXPECT_EQ(gm().curArea, EnumArea::DUNGEON_B);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Boss()->grade, 4);
}

}  // namespace
}  // namespace game
