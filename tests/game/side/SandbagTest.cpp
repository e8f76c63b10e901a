/*
 * Plays sandbag attempts from the screen's button to the settlement in the lobby. An attempt takes
 * one of the day's tries from the account and puts out a Sand, which adds up the score of the hits
 * it takes. Going to the lobby compares that score with the account's best and shows the result in
 * a dialog. The account also says which sandbag is open, the normal or the reinforced one, so that
 * flag has to be set before the attempt starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/combat/FloatingDamage.h"
#include "game/combat/Sand.h"
#include "game/side/Sandbag.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/side/SideFixture.h"

namespace game {
namespace {

constexpr int64_t kCap = Sand::kMaxDamage;

class SandbagTest : public SideFixture {
  protected:
    Sandbag& screen() { return *Sandbag::instance; }
    Sand* TheSand() {
        // The pool keeps hidden sandbags too, so the active ones are picked out, with null when no
        // attempt is running.
        auto active = ActiveOf(pool().sandList);
        return active.empty() ? nullptr : active.front();
    }
    // An attempt started from the screen, on a fresh day's attempts, with the sandbag standing
    // still.
    Sand& Attempt() {
        account().sandbagCount = Sandbag::kDailyTries;
        CanvasManager::instance->EnableWidget(EnumWidget::SANDBAG);
        screen().Btn_Try();
        Sand* sand = TheSand();
        EXPECT_NE(sand, nullptr);
        // This routine moves the normal sandbag and also brings its shield and dodging, any of
        // which could swallow a test's hit.
        gm().StopDungeonRoutine();
        return *sand;
    }
    // The attempt scored `score` and the player went home.
    std::string Settle(int64_t score) {
        Sand& sand = Attempt();
        // The score is written directly, so that the settlement can be tested on exact values
        // without working out hits.
        sand.totalDamge = score;
        // Going home is what settles the score and opens the dialog, so the text is read after it.
        gm().MoveLobby();
        return Dialog();
    }
};

TEST_F(SandbagTest, HitsScoreInTheUnitsOfTheOpenSandbag) {
    struct Case {
        bool high;
        int64_t damage;
        bool stack;
        int64_t score;
    };
    // On the normal sandbag a stack is worth 10,000,000 points, so 3 give 30,000,000, and plain
    // damage gives one point per 100,000, rounded down: 150,000 gives 1 and 99,999 gives 0. The
    // largest 64-bit stack must end at the cap and not overflow. On the reinforced one a point is
    // a whole stack, so 99,999,999,999 plain damage is still 0.
    for (const Case& c : {Case{false, 3, true, 30'000'000}, Case{false, 150'000, false, 1},
                          Case{false, 99'999, false, 0},
                          Case{false, std::numeric_limits<int64_t>::max(), true, kCap},
                          Case{true, 99'999'999'999, false, 0}, Case{true, 7, true, 7}}) {
        SCOPED_TRACE(std::to_string(c.damage) + (c.stack ? "T" : "") + (c.high ? " high" : ""));
        account().isHighSandbag = c.high;
        Sand& sand = Attempt();
        // Set after the attempt has started, since the start gives the sandbag its own dodge
        // chance.
        sand.dodge = 0;  // the reinforced one dodges a fifth of the hits
        sand.AnyDamage(c.damage, c.stack, false, false);
        EXPECT_EQ(sand.totalDamge, c.score);
        gm().MoveLobby();
    }
}

TEST_F(SandbagTest, TheScoreStopsAtTheCapAndShieldedOrDodgedHitsCountNothing) {
    Sand& sand = Attempt();
    // One stack less than the cap holds, so the 5 that follow go past it and the total must stop
    // exactly there.
    sand.AnyDamage(kCap / 10'000'000 - 1, true, false, false);
    sand.AnyDamage(5, true, false, false);
    EXPECT_EQ(sand.totalDamge, kCap);
    sand.totalDamge = 0;
    sand.isImmortal = true;
    sand.AnyDamage(5, true, false, false);
    EXPECT_EQ(sand.totalDamge, 0);
    sand.isImmortal = false;
    sand.dodge = 1;
    // Clears the labels of the earlier hits, so that the single one counted below belongs to the
    // dodge.
    pool().floatingDamageList.DisableAll();
    sand.AnyDamage(5, true, false, false);
    EXPECT_EQ(sand.totalDamge, 0);
    EXPECT_EQ(ActiveOf(pool().floatingDamageList).size(), 1u) << "the dodge word";
    sand.node().SetActive(false);
    // Dodging is off again and the shield is down, so being hidden is the one thing left that can
    // stop this hit.
    sand.dodge = 0;
    sand.AnyDamage(5, true, false, false);
    EXPECT_EQ(sand.totalDamge, 0) << "hidden";
}

TEST_F(SandbagTest, AnAttemptCostsOneOfThreeADayAndEndsAfterThirtySeconds) {
    account().sandbagCount = 3;
    CanvasManager::instance->EnableWidget(EnumWidget::SANDBAG);
    EXPECT_EQ(screen().tryCountTxt->text, "3/3");
    EXPECT_TRUE(screen().rewardBox1->activeSelf());
    EXPECT_FALSE(screen().rewardBox2->activeSelf());
    // The number of tries left after each press. The try is taken at the start of the attempt and
    // not at its end.
    for (int32_t left : {2, 1, 0}) {
        screen().Btn_Try();
        EXPECT_EQ(account().sandbagCount, left);
        EXPECT_FALSE(screen().node().activeSelf());
        ASSERT_EQ(gm().curArea, EnumArea::SANDBAG);
        Sand* sand = TheSand();
        ASSERT_NE(sand, nullptr);
        EXPECT_EQ(sand->node().transform.position,
                  gm().pointArr.at(SceneLayout::kBossPoint)->WorldPosition());
        EXPECT_TRUE(gm().iEnumDungeonRoutine.IsRunning()) << "the normal sandbag moves";
        Run(32.5f);  // the 30 s timer, and the second that shows 0
        EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
        EXPECT_FALSE(gm().iEnumDungeonRoutine.IsRunning());
        // The press closed the screen, so it is opened again, both to read the new count and for
        // the next press.
        CanvasManager::instance->EnableWidget(EnumWidget::SANDBAG);
        EXPECT_EQ(screen().tryCountTxt->text, std::to_string(left) + "/3");
    }
    // The fourth press is refused and the count stays at 0 without going negative.
    screen().Btn_Try();
    EXPECT_EQ(Dialog(), "도전 가능 횟수가 부족합니다");
    EXPECT_EQ(gm().curArea, EnumArea::LOBBY);
    EXPECT_EQ(account().sandbagCount, 0);
}

TEST_F(SandbagTest, TheSettlementShowsTheBestANewRecordOrTheReinforcedSandbag) {
    // A known best to compare with: 500 and 499 both leave it, and a score has to be higher to
    // become the record.
    account().sandbagMaxDamage = 500;
    EXPECT_EQ(Settle(500), "<color=#ffff00>최고기록 : 500</color>\n현재기록 : 500");
    EXPECT_EQ(account().sandbagMaxDamage, 500) << "equal is no record";
    EXPECT_EQ(Settle(499), "<color=#ffff00>최고기록 : 500</color>\n현재기록 : 499");
    EXPECT_EQ(Settle(30'000'000),
              "<color=#ffff00>기록경신 : " + gm().ToSimpleString(30'000'000) + "</color>");
    EXPECT_EQ(account().sandbagMaxDamage, 30'000'000);
    EXPECT_FALSE(account().isHighSandbag);

    EXPECT_EQ(Settle(kCap), "<color=#ffff00>강화 샌드백이 오픈되었습니다</color>");
    EXPECT_TRUE(account().isHighSandbag);
    // The points of the two sandbags differ in size, so the old best is not carried over: it
    // starts again from 1.
    EXPECT_EQ(account().sandbagMaxDamage, 1);

    // The reinforced sandbag counts stacks, and its records have no cap to open.
    Sand& sand = Attempt();
    EXPECT_TRUE(sand.isHighSandbag);
    EXPECT_FALSE(gm().iEnumDungeonRoutine.IsRunning()) << "it stands still";
    EXPECT_FLOAT_EQ(sand.dodge, 0.2f);
    // The same score that opened the reinforced sandbag is now stored as a plain record, because
    // the flag is already set.
    sand.totalDamge = kCap;
    gm().MoveLobby();
    EXPECT_EQ(Dialog(), "<color=#ffff00>기록경신 : " + gm().ToSimpleString(kCap) + "</color>");
    EXPECT_EQ(account().sandbagMaxDamage, kCap);
    CanvasManager::instance->EnableWidget(EnumWidget::SANDBAG);
    EXPECT_TRUE(screen().rewardBox2->activeSelf());
    EXPECT_FALSE(screen().rewardBox1->activeSelf());
}

TEST_F(SandbagTest, DamagedAccountValuesNeitherCrashNorGiveFreeAttempts) {
    struct Case {
        int32_t count;
        int64_t best;
        const char* shown;  // the screen's count
        int32_t after;      // the stored count after a press of the button; -1: refused
    };
    // The stored count is read as a number from 0 to 3, so -5 shows 0 and is refused, while 40
    // shows 3 and leaves 2 after the press. The extreme values check that this holds at the ends
    // of the range.
    for (const Case& c :
         {Case{-5, -7, "0/3", -1}, Case{std::numeric_limits<int32_t>::min(), 0, "0/3", -1},
          Case{std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(), "3/3", 2},
          Case{40, 0, "3/3", 2}}) {
        SCOPED_TRACE(c.count);
        // Ends the attempt of the case before, and the cancel below closes the dialog that its
        // settlement opened.
        gm().MoveLobby();
        Message::instance->Btn_CancelBtn();
        account().sandbagCount = c.count;
        account().sandbagMaxDamage = c.best;
        CanvasManager::instance->EnableWidget(EnumWidget::SANDBAG);
        EXPECT_EQ(screen().tryCountTxt->text, c.shown);
        screen().Btn_Try();
        // Compares two yes-or-no values: the area must be the sandbag's exactly when the case
        // expects the press to be accepted.
        EXPECT_EQ(gm().curArea == EnumArea::SANDBAG, c.after >= 0);
        if (c.after < 0) {
            EXPECT_EQ(Dialog(), "도전 가능 횟수가 부족합니다");
            EXPECT_EQ(account().sandbagCount, c.count) << "a refusal writes nothing";
            continue;
        }
        EXPECT_EQ(account().sandbagCount, c.after) << "at most a day's three attempts";
        TheSand()->totalDamge = 5;
        gm().MoveLobby();
        // A score of 5 replaces a best of 0, but not the largest 64-bit value.
        EXPECT_EQ(account().sandbagMaxDamage, std::max<int64_t>(c.best, 5));
    }
    // A negative best reads as none: a score of 0 is no record.
    account().sandbagMaxDamage = -7;
    // The dialog shows the -7 as 0, and as 0 does not beat 0 the stored value is left as it is.
    EXPECT_EQ(Settle(0), "<color=#ffff00>최고기록 : 0</color>\n현재기록 : 0");
    EXPECT_EQ(account().sandbagMaxDamage, -7);
}

TEST_F(SandbagTest, TheNormalSandbagKeepsToItsAreaAndShieldsItself) {
    CanvasManager::instance->EnableWidget(EnumWidget::SANDBAG);
    screen().Btn_Try();
    Sand& sand = *TheSand();
    const engine::Vec3 start = sand.node().transform.position;
    bool moved = false, shielded = false, dodging = false;
    // 280 steps of 0.1 s end before the 30 s timer does, so the sandbag is still out at the last
    // check.
    for (int32_t i = 0; i < 280; ++i) {  // 28 s of the attempt
        Run(0.1f);
        const engine::Vec3 at = sand.node().transform.position;
        // The area is 12 by 12 around (200, 100), with a small allowance for float rounding.
        EXPECT_GE(at.x, 194 - 1e-3f);
        EXPECT_LE(at.x, 206 + 1e-3f);
        EXPECT_GE(at.y, 94 - 1e-3f);
        EXPECT_LE(at.y, 106 + 1e-3f);
        // The flags gather over all the steps, as a move or shield may last for just some of them.
        moved |= !(at == start);
        shielded |= sand.isImmortal && sand.particle1->activeSelf();
        dodging |= sand.dodge == 0.5f;
    }
    EXPECT_TRUE(moved);
    // Which action comes up is not fixed, so either the shield or the dodging is enough.
    EXPECT_TRUE(shielded || dodging) << "some action besides moving came up in 28 s";
}

}  // namespace
}  // namespace game
