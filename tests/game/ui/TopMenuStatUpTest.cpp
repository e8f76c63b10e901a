/*
 * Covers the stat purchases of the top menu: gold levels, gold bar boosters and the box B rows,
 * bought by direct calls, by holding a button and by real pointer input. A purchase checks cap and
 * price, changes the record, saves it, rebuilds the player's stats and then updates the live
 * skills, in that order where one depends on the other. Holding buys once on the press, waits half
 * a second, then repeats every tenth of a second with a growing step until release, cap or lack of
 * money. Cases set the record directly, so each one states the level and the money it starts from.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/Player.h"
#include "game/combat/SkillObject.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/Cover.h"
#include "game/ui/TopMenu.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class TopMenuStatUpTest : public GameFixture {
  protected:
    TopMenu& menu() { return *TopMenu::instance; }
    int32_t& stat(int32_t i) { return record().stat.at(i); }
    int64_t StoredGold() { return scene_.prefs().GetLong("gold", -1); }
    // Yields -1 for a key that was never written, which no saved level in these cases equals.
    int32_t StoredStat(int32_t i) { return scene_.prefs().GetInt("stat" + std::to_string(i), -1); }
    // The price of `count` strength levels from `level`.
    std::vector<int32_t> Effects() {
        // The cast is unchecked, so it holds only while the scene plays through the null backend.
        auto& audio = static_cast<engine::NullAudioBackend&>(engine::Audio::Of(scene_).backend());
        std::vector<int32_t> out;
        for (const auto& sound : audio.recent())
            if (sound.kind == engine::NullAudioBackend::Kind::Effect) out.push_back(sound.index);
        return out;
    }
    // The middle of the button's screen rectangle, used as the pointer position so that the hit
    // test lands well inside the button.
    engine::Vec2 CentreOf(const engine::ui::Button& button) {
        const engine::RectF r = button.ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Adds the price of each level at the level it is bought from, as the price changes with the
    // level: ten levels from 10 cost the prices at 10 to 19.
    int64_t StrengthPrice(int32_t level, int32_t count) {
        int64_t sum = 0;
        for (int32_t k = 0; k < count; ++k) sum += gm_->GetStat1Price(level + k, 20);
        return sum;
    }
};

TEST_F(TopMenuStatUpTest, AGoldPurchaseSavesTheLevelAndTheGoldAndRecomputesTheDamage) {
    record().gold = 1'000'000;
    stat(0) = 10;
    // Brings the damage in line with level 10 first; otherwise the comparison would start from a
    // stale value.
    player().Setting(false);
    const int64_t damageBefore = player().damage;
    const int64_t price = StrengthPrice(10, 10);
    menu().Btn_StatUp(0, 10);
    EXPECT_EQ(stat(0), 20);
    EXPECT_EQ(record().gold, 1'000'000 - price);
    EXPECT_EQ(StoredStat(0), 20);
    EXPECT_EQ(StoredGold(), 1'000'000 - price);
    EXPECT_GT(player().damage, damageBefore);
    EXPECT_EQ(menu().nameTxt[0]->text, "무력<size=20> Lv. 20</size>");
}

TEST_F(TopMenuStatUpTest, TheCapsOfSpeedSightAndStrength) {
    struct Case {
        int32_t index, level, upNum;
        bool cooking37, cooking38;
        int32_t after;
    };
    // Speed and sight refuse a step that would pass 100, whole and without trimming. Strength only
    // looks at the level before the purchase, so 9,999,995 may jump by 10 past the cap of
    // 10,000,000, though a purchase starting at the cap is refused. Dish 37 lifts that cap to
    // 15,000,000, and dish 38 lifts it further only when 37 is there too.
    const Case cases[] = {
        {1, 95, 10, false, false, 95},  // 95 + 10 > 100
        {1, 99, 1, false, false, 100},
        {2, 90, 10, false, false, 100},
        {0, 9'999'995, 10, false, false, 10'000'005},  // checked before the purchase only
        {0, 10'000'000, 1, false, false, 10'000'000},
        {0, 10'000'000, 1, false, true, 10'000'000},  // the lemon alone changes nothing
        {0, 10'000'000, 1, true, false, 10'000'001},
        {0, 15'000'000, 1, true, false, 15'000'000},
        {0, 15'000'000, 1, true, true, 15'000'001},
    };
    for (const Case& c : cases) {
        // Close to the 64-bit maximum of about 9.22 quintillion, so gold never decides a case. It
        // is refilled each round because purchases spend it.
        record().gold = 9'000'000'000'000'000'000;
        stat(c.index) = c.level;
        // Both dishes are written in every round, so no case inherits the flags of the one before.
        record().cookingList.at(37) = c.cooking37;
        record().cookingList.at(38) = c.cooking38;
        menu().Btn_StatUp(c.index, c.upNum);
        EXPECT_EQ(stat(c.index), c.after) << c.index << " at " << c.level << " +" << c.upNum;
    }
}

TEST_F(TopMenuStatUpTest, SpeedAtTheTopReadsMax) {
    record().gold = 1'000'000'000;
    stat(1) = 99;
    menu().Btn_StatUp(1, 1);
    EXPECT_EQ(stat(1), 100);
    EXPECT_EQ(menu().priceTxt[1]->text, "MAX");
    EXPECT_FALSE(menu().upBtn[1]->interactable);
}

TEST_F(TopMenuStatUpTest, GoldBarBoostersCostTenEachAndStopAtTheirCaps) {
    struct Case {
        int32_t index, level, upNum, coin;
        int32_t after, coinAfter;
    };
    // A step costs 10 gold bars a level and is bought whole or not at all. 990 + 10 reaches 1000
    // exactly and passes, taking 100, whereas 995 + 10 would be 1005 and leaves all 1,000 bars.
    // Ten levels with 99 bars are one bar short, so neither level nor bars change.
    const Case cases[] = {
        {3, 0, 1, 10, 1, 0},           {3, 990, 10, 100, 1000, 0},
        {3, 995, 10, 1000, 995, 1000},  // over 1000
        {4, 99, 1, 10, 100, 0},        {4, 100, 1, 10, 100, 10},
        {5, 0, 10, 99, 0, 99},  // short of gold bars
    };
    for (const Case& c : cases) {
        stat(c.index) = c.level;
        record().coin = c.coin;
        menu().Btn_StatUp2(c.index, c.upNum);
        EXPECT_EQ(stat(c.index), c.after) << c.index << " at " << c.level;
        EXPECT_EQ(record().coin, c.coinAfter) << c.index << " at " << c.level;
    }
}

TEST_F(TopMenuStatUpTest, BoxBOpensRowByRowWithStrength) {
    struct Case {
        int32_t strength;
        bool open0, open1, open2;
    };
    // Each threshold is tried one below and exactly at it: 1,000, 5,000 and 15,000 strength open
    // the rows in turn, and the earlier ones stay open.
    for (const Case& c : {Case{999, false, false, false}, Case{1000, true, false, false},
                          Case{4999, true, false, false}, Case{5000, true, true, false},
                          Case{14999, true, true, false}, Case{15000, true, true, true}}) {
        stat(0) = c.strength;
        menu().UpdateStatUpBoxB();
        // The node is the cover over the row, so an active cover means closed and the value is
        // negated.
        EXPECT_EQ(!menu().upBoxLockB[0]->activeSelf(), c.open0) << c.strength;
        EXPECT_EQ(!menu().upBoxLockB[1]->activeSelf(), c.open1) << c.strength;
        EXPECT_EQ(!menu().upBoxLockB[2]->activeSelf(), c.open2) << c.strength;
    }
}

TEST_F(TopMenuStatUpTest, BoxBPurchasesStopAtTheirCaps) {
    record().gold = 9'000'000'000'000'000'000;
    struct Case {
        int32_t index, level, upNum, after;
    };
    // Stats 6 and 7 turn down a step past 1,000 and stat 8 ends at 5,000. Reaching the cap exactly
    // is allowed, as 4990 + 10 shows, and 995 + 10 is refused as a whole.
    for (const Case& c : {Case{6, 999, 1, 1000}, Case{6, 1000, 1, 1000}, Case{7, 995, 10, 995},
                          Case{8, 4990, 10, 5000}, Case{8, 5000, 1, 5000}}) {
        stat(c.index) = c.level;
        menu().Btn_StatUpB(c.index, c.upNum);
        EXPECT_EQ(stat(c.index), c.after) << c.index << " at " << c.level;
    }
}

// Counts purchases while a strength button is held with unlimited gold.
TEST_F(TopMenuStatUpTest, HoldingBuysOneThenRepeatsAndStepsUpTenfold) {
    record().gold = 9'000'000'000'000'000'000;
    stat(0) = 0;
    menu().Btn_StatUp_Down(0);
    EXPECT_EQ(stat(0), 1) << "the press buys at once";
    scene_.RunFor(0.45f);
    EXPECT_EQ(stat(0), 1);
    scene_.RunFor(0.1f);  // 0.5 s: the repetition starts with one level
    EXPECT_EQ(stat(0), 2);
    EXPECT_TRUE(menu().isStatUpLoop);
    scene_.RunFor(3.0f);  // 31 repeats of 1, then the step is 10
    EXPECT_EQ(menu().upNum, 10);
    const int32_t atTen = stat(0);
    // One repeat interval, so exactly one purchase of ten levels falls into it.
    scene_.RunFor(0.1f);
    EXPECT_EQ(stat(0), atTen + 10);
    // Another 31 repeats at 0.1 s raise the step again, from 10 to 100, and the same time once
    // more brings it to 1000.
    scene_.RunFor(3.1f);
    EXPECT_EQ(menu().upNum, 100);
    scene_.RunFor(3.1f);
    EXPECT_EQ(menu().upNum, 1000);
    // Release has to end the repetition and put the step back to 1, or the next press would start
    // with a large purchase.
    menu().Btn_StatUp_Up();
    const int32_t released = stat(0);
    scene_.RunFor(1.0f);
    EXPECT_EQ(stat(0), released);
    EXPECT_EQ(menu().upNum, 1);
}

TEST_F(TopMenuStatUpTest, HoldingStopsWhenTheGoldRunsOutAndNeverGoesBelowZero) {
    stat(0) = 100;
    // The press and 24 repeats buy the 25 levels, fewer than the 31 repeats after which the step
    // grows, so all are bought singly. The extra coin proves that the remainder is left alone.
    record().gold = StrengthPrice(100, 25) + 1;  // 25 levels, one by one
    menu().Btn_StatUp_Down(0);
    scene_.RunFor(10.0f);
    EXPECT_EQ(stat(0), 125);
    EXPECT_EQ(record().gold, 1);
    // Running out of gold ends the hold by itself, without a release, and the button is greyed
    // out.
    EXPECT_FALSE(menu().isStatUpLoop);
    EXPECT_FALSE(menu().iEnumStatUp.IsRunning());
    EXPECT_FALSE(menu().upBtn[0]->interactable);
}

TEST_F(TopMenuStatUpTest, HoldingSpeedStopsAtLevel100) {
    record().gold = 9'000'000'000'000'000'000;
    stat(1) = 90;
    // The press reaches 91 and nine repeats reach 100, about 1.3 s in, so the step is still 1 and
    // the cap is met exactly.
    menu().Btn_StatUp_Down(1);
    scene_.RunFor(5.0f);
    EXPECT_EQ(stat(1), 100);
    EXPECT_FALSE(menu().iEnumStatUp.IsRunning());
}

TEST_F(TopMenuStatUpTest, APressIsOneLevelAndAPointerHoldRepeatsUntilReleased) {
    record().gold = 9'000'000'000'000'000'000;
    Cover::instance->node().SetActive(false);  // the start screen is gone once the game runs
    menu().Btn_StatUpBox();
    ASSERT_TRUE(menu().statUpBox->activeSelf());
    engine::ui::Button& button = *menu().upBtn[0];
    ASSERT_EQ(button.node().name, "upBtn[0]");
    // Press has no matching release, so it must count as one purchase and must not start the
    // repetition; the second that follows would reveal it.
    EXPECT_TRUE(button.Press());  // the console's press
    EXPECT_EQ(stat(0), 1);
    scene_.RunFor(1.0f);
    EXPECT_EQ(stat(0), 1) << "a tap does not repeat";

    auto& pointer = engine::ui::PointerInput::Of(scene_);
    // Makes sure that no other node lies over the button; otherwise the pointer steps below would
    // fail for a reason unrelated to buying.
    engine::Node* hit = engine::ui::UiSystem::Of(scene_).HitTest(CentreOf(button));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "upBtn[0]") << engine::ui::UiSystem::PathOf(*hit);
    // Down buys one level, and 0.55 s of holding reaches the first repeat at 0.5 s but not the
    // second, which takes strength from 1 to 3.
    pointer.Down(CentreOf(button));
    EXPECT_EQ(stat(0), 2);
    scene_.RunFor(0.55f);
    EXPECT_EQ(stat(0), 3);
    // Letting go over the button also counts as a click, and that click must not buy on top of
    // what the hold already bought.
    pointer.Up(CentreOf(button));
    EXPECT_EQ(stat(0), 3) << "the click of the release buys nothing more";
    scene_.RunFor(1.0f);
    EXPECT_EQ(stat(0), 3);
}

TEST_F(TopMenuStatUpTest, TheSoundGrowsWithTheStep) {
    EXPECT_EQ(TopMenu::GetSoundEffect(1), 4);
    EXPECT_EQ(TopMenu::GetSoundEffect(10), 62);
    EXPECT_EQ(TopMenu::GetSoundEffect(100), 67);
    EXPECT_EQ(TopMenu::GetSoundEffect(1000), 4);
    record().gold = 9'000'000'000'000'000'000;
    // Remembers how many effects were heard so far, so only the sounds of the two purchases are
    // compared: 67 for a step of 100 and 62 for 10.
    const size_t before = Effects().size();
    menu().Btn_StatUp(0, 100);
    menu().Btn_StatUpB(6, 10);
    const std::vector<int32_t> heard = Effects();
    EXPECT_EQ(
        std::vector<int32_t>(heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end()),
        (std::vector<int32_t>{67, 62}));
}

TEST_F(TopMenuStatUpTest, StrengthCompletesTheTrainingTaskOfTheTutorialOnly) {
    record().gold = 1'000'000;
    for (int32_t step : {3, 4}) {
        // Step 4 is the one that a strength purchase completes. At step 3 the same purchase leaves
        // the step alone, and speed leaves it alone at either.
        gm_->SaveTutorial(step);
        menu().UpdateStatUpBoxA();
        menu().Btn_StatUp(1, 1);  // speed is no strength
        EXPECT_EQ(gm_->LoadTutorial(), step);
        menu().Btn_StatUp(0, 1);
        EXPECT_EQ(gm_->LoadTutorial(), step == 4 ? 5 : step);
    }
}

TEST_F(TopMenuStatUpTest, HoldingABoosterSpendsGoldBarsOnlyWhileTheyLast) {
    record().coin = 25;
    // Index 3 is paid in gold bars: the press takes 25 to 15, the first repeat takes it to 5, and
    // then 5 is too little for another 10.
    menu().Btn_StatUp_Down(3);
    scene_.RunFor(3.0f);
    EXPECT_EQ(stat(3), 2);
    EXPECT_EQ(record().coin, 5);
    EXPECT_EQ(scene_.prefs().GetInt("coin", -1), 5);
    menu().Btn_StatUp_Up();
    EXPECT_FALSE(menu().iEnumStatUp.IsRunning());
}

TEST_F(TopMenuStatUpTest, LiveSkillsTakeTheDamageOfTheNewStats) {
    record().gold = 9'000'000'000'000'000'000;
    // The skill has to be owned and worn before Setting and SpawnSkillObject, so that exactly one
    // live skill object exists to watch.
    record().wearSkill1 = 0;
    record().skillList.at(0) = 1;
    player().Setting(true);
    player().SpawnSkillObject();
    ASSERT_EQ(player().skillObjectList.size(), 1u);
    SkillObject& skill = *player().skillObjectList.front();
    // A pointer to the handler lets one loop run the three purchase paths, which must each refresh
    // the live skills.
    struct Case {
        int32_t index;
        void (TopMenu::*buy)(int32_t, int32_t);
    };
    record().coin = 1000;
    stat(0) = 20000;  // box B open
    for (const Case& c : {Case{0, &TopMenu::Btn_StatUp}, Case{3, &TopMenu::Btn_StatUp2},
                          Case{6, &TopMenu::Btn_StatUpB}}) {
        const int64_t before = skill.damage1;
        (menu().*c.buy)(c.index, 10);
        const int64_t after = skill.damage1;
        EXPECT_GT(after, before) << c.index;
        // Recomputes the skill from the finished stats. If the purchase had refreshed the skill
        // before rebuilding the player, this second pass would give a different number.
        skill.DamageSetting();
        EXPECT_EQ(skill.damage1, after)
            << c.index << ": the skill read the stats before their rebuild";
    }
}

TEST_F(TopMenuStatUpTest, BoxATexts) {
    record().gold = 0;
    record().coin = 10;
    stat(0) = 12;
    // Row i pairs gold stat i with booster i + 3, so this value appears in row 0 below the
    // strength and, being at its cap of 1000, turns the price into MAX.
    stat(3) = 1000;
    stat(1) = 40;
    stat(4) = 7;
    menu().UpdateStatUpBoxA();
    EXPECT_EQ(menu().nameTxt[0]->text, "무력<size=20> Lv. 12</size>");
    EXPECT_EQ(menu().valueTxt[0]->text, "12\n1000%<color=#9F9F9F>/1000%</color>");
    EXPECT_EQ(menu().coinPriceTxt[0]->text, "MAX");
    EXPECT_FALSE(menu().upBtn2[0]->interactable);
    EXPECT_EQ(menu().nameTxt[1]->text, "속력<size=20> Lv. 40</size>");
    // Speed 40 reads 2.00, which is 0.05 a level and gives the shown limit of 5 at level 100. The
    // second line is booster 4.
    EXPECT_EQ(menu().valueTxt[1]->text,
              "2.00<color=#9F9F9F>/5</color>\n7%<color=#9F9F9F>/100%</color>");
    EXPECT_EQ(menu().priceTxt[1]->text, gm_->ToSimpleString(gm_->GetStat2Price(40)));
    EXPECT_FALSE(menu().upBtn[1]->interactable) << "no gold";
    EXPECT_EQ(menu().coinPriceTxt[1]->text, "10");
    // The 10 gold bars held are exactly the price of one level, which is enough.
    EXPECT_TRUE(menu().upBtn2[1]->interactable);
    EXPECT_EQ(menu().valueTxt[2]->text,
              "0.00<color=#9F9F9F>/2</color>\n0%<color=#9F9F9F>/100%</color>");
}

}  // namespace
}  // namespace game
