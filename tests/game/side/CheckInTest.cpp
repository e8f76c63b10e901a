// The daily check-in against a real cloud whose clock crosses a day: the gold bars, the gold
// share with and without the market's credit, and the sandbag reward by leaderboard position.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/records/PlayerDT.h"
#include "game/side/CheckIn.h"
#include "game/ui/Loading.h"
#include "tests/game/online/OnlineWorld.h"

namespace {

using test::OnlineTest;
using test::Phone;

// In seconds, 86,400. Handed to ClockAtNoon, it puts the restarted cloud a day after the one the
// players were made on, which is what opens the check-in.
constexpr int64_t kOneDay = 24 * 3600;

// The tests share one order: make the player on the first day, shut the phone, restart the cloud a
// day later, boot and claim. Results are read twice, on the running phone for what the player sees
// and in the cloud after Shut for what was stored.
class CheckInTest : public OnlineTest {
  protected:
    // Looked up on each call and not kept, since a test may boot several phones one after another.
    game::CheckIn& checkIn() { return *game::CheckIn::instance; }
    // A character with this gold and, in the cloud, this sandbag score, then off for the day.
    std::string MakePlayer(Phone& phone, const std::string& nickname, int64_t gold,
                           int64_t sandbagScore, bool hasCredit = false) {
        CreateAccount(phone, nickname);
        const std::string path = phone.UserPath();
        // The gold goes through the phone's own record and SaveGold, and must be saved before
        // Shut: the share at the check-in is worked out from the gold the next boot loads.
        phone.gm().record().gold = gold;
        phone.gm().SaveGold();
        phone.Shut();
        // Put after Shut, when the running game can no longer write its own values over these.
        cloud.AdminPut(path + "/userInfo/sandbagMaxDamage", sandbagScore);
        // Zero attempts left, so that a 3 read back later can come from the new day's reset and
        // not from the starting value.
        cloud.AdminPut(path + "/userInfo/sandbagCount", 0);
        if (hasCredit) cloud.AdminPut(path + "/userInfo/product/1", true);
        return path;
    }
    // The first two claims, as a player presses them, with the 0.3 s between the panels.
    void ClaimCoinsAndGold(Phone& phone) {
        // ASSERT macros need a function that returns void, and on failure they leave this helper
        // and not the calling test.
        ASSERT_TRUE(checkIn().node().activeSelf());
        ASSERT_TRUE(checkIn().getCoinBox->activeSelf());
        checkIn().Btn_GetGoin();
        // Slightly longer than the 0.3 s between panels, so that the gold panel is already open
        // when it is checked.
        phone.scene().RunFor(0.35);
        ASSERT_TRUE(checkIn().getGoldBox->activeSelf());
    }
    // The third claim's panel, once the board has been read.
    void ReachSandbagStep(Phone& phone) {
        ClaimCoinsAndGold(phone);
        checkIn().Btn_GetGold();
        phone.scene().RunFor(0.35);
        // The panel opens before the board's answer is in, so it is checked ahead of Settle. When
        // the read fails, the screen is closed again by the time this helper returns.
        ASSERT_TRUE(checkIn().getSandbagBox->activeSelf());
        ASSERT_TRUE(phone.Settle());
        // Settle waits for the cloud, and this short run gives the scene frames in which to show
        // the answer.
        phone.scene().RunFor(0.1);
    }
    int32_t Etc(Phone& phone, const char* name) { return phone.gm().GetEtcCount(name); }
};

TEST_F(CheckInTest, WithoutTheCreditOnePercentAndNoBuffAndTheChainEndsWithoutAScore) {
    Phone& phone = NewPhone("phone-a");
    const std::string path = MakePlayer(phone, "출석", 1'000'000, 0);
    // Set to true so that the false read at the end shows the new day clearing it, even for a
    // player who had no score.
    cloud.AdminPut(path + "/userInfo/isHighSandbag", true);

    ASSERT_TRUE(phone.Boot(cloud.base()));
    EXPECT_FALSE(checkIn().node().activeSelf()) << "the same day opens no check-in";
    // The phone is shut before the cloud restarts, so the next boot meets the new day from its
    // start.
    phone.Shut();

    cloud.Restart(ClockAtNoon(kOneDay));
    ASSERT_TRUE(phone.Boot(cloud.base()));
    // Taken after Boot and before the first claim, so the difference below holds the claim's bars
    // and nothing the start of the game may have changed.
    const int32_t coins = phone.gm().record().coin;
    ClaimCoinsAndGold(phone);
    EXPECT_EQ(phone.gm().record().coin, coins + game::CheckIn::kCoinReward);
    EXPECT_EQ(checkIn().curGoldTxt->text, "1,000,000");
    EXPECT_EQ(checkIn().scaleTxt->text, "1%");
    // 1% of 1,000,000 is 10,000, which makes the total 1,010,000 once claimed.
    EXPECT_EQ(checkIn().rewardGoldTxt->text, "10,000");
    EXPECT_EQ(checkIn().randomBuffTxt->text, "-");
    checkIn().Btn_GetGold();
    EXPECT_EQ(phone.gm().record().gold, 1'010'000);
    EXPECT_FALSE(checkIn().node().activeSelf()) << "no sandbag score: the chain ends here";
    // The screen is closed by now, yet the button's method can still be called, so the claim
    // itself has to refuse a second payment.
    checkIn().Btn_GetGold();
    EXPECT_EQ(phone.gm().record().gold, 1'010'000) << "a claim is paid once";
    phone.Shut();
    // Read after Shut, to see what reached the cloud. The stored buff 0 goes with the "-" on the
    // panel, and the attempts have gone from 0 to 3 although the sandbag panel never opened.
    const auto info = cloud.AdminGet(path + "/userInfo");
    EXPECT_EQ(info["randomBuff"], 0);
    EXPECT_EQ(info["sandbagCount"], 3);
    EXPECT_EQ(info["isHighSandbag"], false);
}

// The credit triples the share: 3% of 1,000,000 is 30,000, for a total of 1,030,000. The buff is
// drawn, so no fixed row is expected. The test instead follows the drawn index from the panel to
// the phone's account and on to the cloud.
TEST_F(CheckInTest, WithTheCreditThreePercentAndADrawnBuff) {
    Phone& phone = NewPhone("phone-a");
    const std::string path = MakePlayer(phone, "출석", 1'000'000, 0, true);
    cloud.Restart(ClockAtNoon(kOneDay));
    ASSERT_TRUE(phone.Boot(cloud.base()));
    ClaimCoinsAndGold(phone);
    EXPECT_EQ(checkIn().scaleTxt->text, "3%");
    EXPECT_EQ(checkIn().rewardGoldTxt->text, "30,000");
    // Kept before the claim, because the claim must store this same row and not draw again.
    const int32_t buff = checkIn().buffIndex;
    EXPECT_GE(buff, 1) << "row 0 is the empty buff";
    EXPECT_NE(checkIn().randomBuffTxt->text, "-");
    checkIn().Btn_GetGold();
    EXPECT_EQ(phone.gm().record().gold, 1'030'000);
    EXPECT_EQ(phone.online().userInfo.randomBuff, buff);
    phone.Shut();
    EXPECT_EQ(cloud.AdminGet(path + "/userInfo/randomBuff"), buff);
}

TEST_F(CheckInTest, TheSandbagRewardPaysByPositionOnABoardOfThreeAndResetsTheDay) {
    struct Player {
        const char* device;
        const char* nickname;
        int64_t score;
        const char* rankText;
        int32_t coins;  // for the sandbag step alone
        int32_t chests;
    };
    // A claim sets the player's entry to 0, which lifts those below: the lowest claims first,
    // so that each sees the board as the day ended.
    const Player players[] = {{"phone-a", "하나", 100, "< 3위 >", 30, 1},
                              {"phone-b", "세엣", 200, "< 2위 >", 35, 2},
                              {"phone-c", "두울", 300, "< 1위 >", 40, 3}};
    Phone* phones[3];
    std::string paths[3];
    for (int32_t i = 0; i < 3; ++i) {
        // The addresses are kept while further phones are made, so a phone must not move in memory
        // when NewPhone is called again.
        phones[i] = &NewPhone(players[i].device);
        paths[i] = MakePlayer(*phones[i], players[i].nickname, 1000, players[i].score);
    }
    // The score has to be in two places: the account's best opens the sandbag step, and the board
    // entry under the nickname gives the position.
    for (const Player& p : players)
        cloud.AdminPut(std::string("list/rank/sandbag/") + p.nickname, p.score);
    // A leftover entry on the reinforced board for a player whose flag is not set. It must not
    // change the 3rd place shown, and the claim must still bring it to 0.
    cloud.AdminPut(std::string("list/rank/highSandbag/") + players[0].nickname, 5);

    cloud.Restart(ClockAtNoon(kOneDay));
    // With the order turned round, the 300 would drop to 0 first and the player with 200 would
    // read as 1st, with 40 bars in place of 35.
    for (int32_t i = 0; i < 3; ++i) {
        const Player& p = players[i];
        SCOPED_TRACE(p.nickname);
        Phone& phone = *phones[i];
        ASSERT_TRUE(phone.Boot(cloud.base()));
        const int32_t coins = phone.gm().record().coin;
        const int32_t chests = Etc(phone, "Etc8");
        // Read to show that the normal board, whose third reward box stays hidden, leaves this
        // count as it was.
        const int32_t jewels = Etc(phone, "Etc21");
        ReachSandbagStep(phone);
        EXPECT_FALSE(game::Loading::instance->isLoadingShown());
        EXPECT_EQ(checkIn().sandbagRankTxt->text, p.rankText);
        EXPECT_EQ(checkIn().sandbagRewardTxt->text, "x " + std::to_string(p.coins));
        EXPECT_TRUE(checkIn().sandbagRewardBox2->activeSelf());
        EXPECT_EQ(checkIn().sandbagRewardTxt2->text, "x " + std::to_string(p.chests));
        EXPECT_FALSE(checkIn().sandbagRewardBox3->activeSelf());
        EXPECT_FALSE(phone.gm().LoadSandbagRankKey().empty()) << "the board's cache is filled";
        // Pressed twice on purpose. The sums below hold the reward once: for 1st place,
        // kCoinReward plus 40 bars, and 3 chests.
        checkIn().Btn_GetSandbag();
        checkIn().Btn_GetSandbag();
        EXPECT_FALSE(checkIn().node().activeSelf());
        EXPECT_EQ(phone.gm().record().coin, coins + game::CheckIn::kCoinReward + p.coins);
        EXPECT_EQ(Etc(phone, "Etc8"), chests + p.chests);
        EXPECT_EQ(Etc(phone, "Etc21"), jewels);
        phone.Shut();
        const auto info = cloud.AdminGet(paths[i] + "/userInfo");
        EXPECT_EQ(info["sandbagCount"], 3);
        EXPECT_EQ(info["sandbagMaxDamage"], 0);
        EXPECT_EQ(info["isHighSandbag"], false);
        EXPECT_EQ(cloud.AdminGet(std::string("list/rank/sandbag/") + p.nickname), 0);
        // Expected for all three players, though just the first had an entry here: the reset
        // covers both boards whichever one paid.
        EXPECT_EQ(cloud.AdminGet(std::string("list/rank/highSandbag/") + p.nickname), 0);
    }
}

// Bars and chests do not fall with the position here: 21st place still gets the 40 bars and 3
// chests that the normal board gives its 1st. The position shows in the third reward.
TEST_F(CheckInTest, TheReinforcedBoardPaysTheTopBarsAndJewelsByPositionAndOutsideItTheLeast) {
    Phone& high = NewPhone("phone-a");
    const std::string highPath = MakePlayer(high, "강철", 1000, 40);
    cloud.AdminPut(highPath + "/userInfo/isHighSandbag", true);
    Phone& outside = NewPhone("phone-b");
    // This player has a best of 77 but no board entry. That beats the 5 put on the normal board
    // below, and still counts as outside, because the position comes from the entry and not from
    // the account.
    MakePlayer(outside, "바깥", 1000, 77);
    // Twenty others ahead of the reinforced player, who stands 21st.
    for (int32_t i = 0; i < 20; ++i)
        cloud.AdminPut("list/rank/highSandbag/p" + std::to_string(i), 100 + i);
    // The others score 100 to 119, all above 40, which gives position 20 + 1 = 21.
    cloud.AdminPut("list/rank/highSandbag/강철", 40);
    cloud.AdminPut("list/rank/sandbag/someone", 5);

    cloud.Restart(ClockAtNoon(kOneDay));
    ASSERT_TRUE(high.Boot(cloud.base()));
    const int32_t coins = high.gm().record().coin;
    ReachSandbagStep(high);
    EXPECT_EQ(checkIn().sandbagRankTxt->text, "< 강화 샌드백 21위 >");
    EXPECT_EQ(checkIn().sandbagRewardTxt->text, "x 40");
    EXPECT_EQ(checkIn().sandbagRewardTxt2->text, "x 3");
    EXPECT_TRUE(checkIn().sandbagRewardBox3->activeSelf());
    EXPECT_EQ(checkIn().sandbagRewardTxt3->text,
              "x " + std::to_string(high.gm().GetSandbagReward3(21)));
    EXPECT_FALSE(high.gm().LoadHighSandbagRankKey().empty());
    checkIn().Btn_GetSandbag();
    // One 40 is kCoinReward from the first claim and the other is the sandbag reward, so this also
    // fails if that constant changes.
    EXPECT_EQ(high.gm().record().coin, coins + 40 + 40);
    high.Shut();
    EXPECT_EQ(cloud.AdminGet(highPath + "/userInfo/isHighSandbag"), false);

    ASSERT_TRUE(outside.Boot(cloud.base()));
    ReachSandbagStep(outside);
    EXPECT_EQ(checkIn().sandbagRankTxt->text, "< 순위권 밖 >");
    // The least reward is 10 bars and no chests, so the second box is hidden.
    EXPECT_EQ(checkIn().sandbagRank, game::CheckIn::kNotRanked);
    EXPECT_EQ(checkIn().sandbagRewardTxt->text, "x 10");
    EXPECT_FALSE(checkIn().sandbagRewardBox2->activeSelf());
    outside.Shut();
}

TEST_F(CheckInTest, AFailedBoardReadPaysNothingAndStillResetsTheDay) {
    Phone& phone = NewPhone("phone-a");
    // The account's best of 300 is what leads to the sandbag step, where the board is then read.
    const std::string path = MakePlayer(phone, "실패", 1000, 300);
    cloud.AdminPut("list/rank/sandbag/실패", 300);
    cloud.Restart(ClockAtNoon(kOneDay));
    // The board cannot be read today.
    ASSERT_TRUE(phone.Boot(cloud.base(), test::FailGet("list/rank/sandbag")));
    const int32_t coins = phone.gm().record().coin;
    ReachSandbagStep(phone);
    EXPECT_EQ(phone.dialog().messageTxt->text, "연결 실패");
    // The failure closes the check-in by itself, with no press of the sandbag button, and takes
    // the loading screen down too.
    EXPECT_FALSE(checkIn().node().activeSelf());
    EXPECT_FALSE(game::Loading::instance->isLoadingShown());
    EXPECT_EQ(phone.gm().record().coin, coins + game::CheckIn::kCoinReward) << "step 1 only";
    phone.Shut();
    const auto info = cloud.AdminGet(path + "/userInfo");
    EXPECT_EQ(info["sandbagMaxDamage"], 0);
    EXPECT_EQ(info["sandbagCount"], 3);
    // The fault is on reading the board, so the reset's write to the same place still arrives.
    // Without that 0, yesterday's 300 would stay on the new day's board.
    EXPECT_EQ(cloud.AdminGet("list/rank/sandbag/실패"), 0);
}

TEST_F(CheckInTest, DamagedSandbagValuesFromTheCloudNeitherCrashNorPayTwice) {
    struct Case {
        const char* device;
        const char* nickname;
        // Held as json so that one table can carry numbers, text and values too large for the
        // field.
        nlohmann::json count, best;
        bool sandbagStep;  // the stored best reads as a score above 0
    };
    // A negative best is not above 0, so the chain ends after the gold, while the largest 64-bit
    // value does open the sandbag step.
    const Case cases[] = {
        {"phone-a", "음수", -5, -7, false},
        {"phone-b", "최대", 2147483647, 9223372036854775807LL, true},
        {"phone-c", "글자", "three", "lots", false},  // not numbers: the defaults, 3 and 0
        {"phone-d", "범위", 1e30, 1e30, false},       // out of range: the defaults as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Phone& phone = NewPhone(c.device);
        const std::string path = MakePlayer(phone, c.nickname, 1000, 0);
        // Must follow MakePlayer, which writes 0 to both of these fields.
        cloud.AdminPut(path + "/userInfo/sandbagCount", c.count);
        cloud.AdminPut(path + "/userInfo/sandbagMaxDamage", c.best);
        cloud.Restart(ClockAtNoon(kOneDay));
        ASSERT_TRUE(phone.Boot(cloud.base()));
        const int32_t coins = phone.gm().record().coin;
        ClaimCoinsAndGold(phone);
        checkIn().Btn_GetGold();
        phone.scene().RunFor(0.35);
        if (c.sandbagStep) {
            ASSERT_TRUE(checkIn().getSandbagBox->activeSelf());
            ASSERT_TRUE(phone.Settle());
            phone.scene().RunFor(0.1);
            checkIn().Btn_GetSandbag();
            checkIn().Btn_GetSandbag();
        }
        EXPECT_FALSE(checkIn().node().activeSelf());
        // All the claims are pressed again on the closed screen, and the total below still holds
        // each reward once.
        checkIn().Btn_GetGoin();
        checkIn().Btn_GetGold();
        // These players were given no board entry, so the bars expected are those of a place as
        // far down as 1000.
        const int32_t sandbagBars = c.sandbagStep ? phone.gm().GetSandbagReward1(1000) : 0;
        EXPECT_EQ(phone.gm().record().coin, coins + game::CheckIn::kCoinReward + sandbagBars)
            << "each claim once";
        EXPECT_EQ(phone.online().userInfo.sandbagCount, 3) << "a new day's attempts";
        phone.Shut();
        EXPECT_EQ(cloud.AdminGet(path + "/userInfo/sandbagCount"), 3);
        // Puts the clock back to the first day, so that the next case again makes its player there
        // and crosses one day.
        cloud.Restart(ClockAtNoon());
    }
}

}  // namespace
