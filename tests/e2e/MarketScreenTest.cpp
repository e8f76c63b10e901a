// The market played through the console on the embedded cloud: daily counters that the next day
// clears, gold-bar purchases that the cloud keeps, the torch cap and the exchanges.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// Noon of 29 February 2024 in Korean time, and the next noon.
constexpr const char* kDay1 = "1709175600";
// 86400 seconds after kDay1, so exactly one day later and past one midnight.
constexpr const char* kDay2 = "1709262000";

// The console line that presses `handler` in a store slot. It ends with its own newline, so
// presses can be joined without a separator.
std::string Press(const std::string& slot, const std::string& handler) {
    return "press Market/window/storeBox/" + slot + "/" + handler + "\n";
}
const std::string kDice1 = Press("PurchaseDice1", "Btn_PurchaseDice1");
const std::string kDice2 = Press("PurchaseDice2", "Btn_PurchaseDice2");
const std::string kTorches = Press("EtcProduct4", "Btn_EtcProduct4");
const std::string kCredit = Press("PurchaseCredit", "Btn_PurchaseCredit");

// Exchanges count from 1 in the widget names but from 0 in the state's "exchanges" array:
// Exchange(5) belongs to entry 4.
std::string Exchange(int number) {
    const std::string n = std::to_string(number);
    return "press Market/window/exchangeBox/Exchange" + n + "/Btn_Exchange" + n + "\n";
}

// How many of an item the record holds. A code is three digits of amount followed by the item's
// index, so "495000" is 495 of item 0 and "007012" is 7 of item 12. An item without a code counts
// as 0.
int HeldOf(const nlohmann::json& record, int etcIndex) {
    for (const auto& code : record["etcList"]) {
        const std::string c = code.get<std::string>();
        if (std::stoi(c.substr(3)) == etcIndex) return std::stoi(c.substr(0, 3));
    }
    return 0;
}

// Five purchases at 50 bars each take 300 down to 50. That locks dice 1 for the day and also
// leaves too little for dice 2, so one script shows both refusals.
TEST(MarketScreenTest, TheFifthDiceOfADayLocksItUntilTheNextDayAndTheCloudKeepsThePurchases) {
    const auto profile = FreshProfile();
    std::string script = "newgame 창고지기\nprefs set coin 300\nwidget MARKET\n";
    for (int i = 0; i < 5; ++i) script += kDice1;
    script += "state\n" + kDice1 + kDice2 + "state\n" + kDice2 + "wait-online\nuserinfo\n";
    HeadlessRun day1 = RunHeadless(profile, script, 1, {"--cloud-time", kDay1});
    ASSERT_EQ(day1.exitCode, 0) << day1.errors;
    // Each console line gives one answer, so the indexes below follow the script: 0 to 2 set up, 3
    // to 7 buy, 8 is the first state, 9 the sixth press, 11 the second state and 14 the userinfo.
    ASSERT_EQ(day1.answers.size(), 15u);
    const nlohmann::json locked = day1.answers[8];
    EXPECT_EQ(locked["market"]["dice1"], (nlohmann::json{{"text", "일 5/5"}, {"lock", true}}));
    EXPECT_EQ(locked["record"]["coin"], 50);
    EXPECT_EQ(HeldOf(locked["record"], 14), 5);
    EXPECT_TRUE(day1.answers[9].contains("error")) << "the cover hides the button";
    const nlohmann::json second = day1.answers[11];
    EXPECT_EQ(second["dialog"]["text"], "금괴가 부족합니다") << "50 bars do not buy dice 2";
    // The refused purchase must leave the whole record as it was, not only the bars.
    EXPECT_EQ(second["record"], locked["record"]);
    EXPECT_EQ(second["market"]["dice2"], (nlohmann::json{{"text", "일 0/1"}, {"lock", false}}));
    EXPECT_EQ(day1.answers[14]["reProduct1"], 5);
    EXPECT_EQ(day1.answers[14]["reProduct2"], 0);

    // The same profile a day later: the counters start again at 0, while the 50 bars stay as they
    // were.
    HeadlessRun day2 =
        RunHeadless(profile, "widget MARKET\nstate\nuserinfo\n", 1, {"--cloud-time", kDay2});
    ASSERT_EQ(day2.exitCode, 0) << day2.errors;
    ASSERT_EQ(day2.answers.size(), 3u);
    EXPECT_EQ(day2.answers[1]["market"]["dice1"],
              (nlohmann::json{{"text", "일 0/5"}, {"lock", false}}));
    EXPECT_EQ(day2.answers[2]["reProduct1"], 0);
    EXPECT_EQ(day2.answers[1]["record"]["coin"], 50);

    // Without the phone's own store the bars and the candies come back from the cloud.
    ForgetPhoneStore(profile);
    // Answer 0 belongs to the press that takes the cloud's copy, so the state is answer 1.
    HeadlessRun reinstalled =
        RunHeadless(profile, std::string(kLoadCloudCopy) + "state\n", 1, {"--cloud-time", kDay2});
    ASSERT_EQ(reinstalled.exitCode, 0) << reinstalled.errors;
    ASSERT_EQ(reinstalled.answers.size(), 2u);
    EXPECT_EQ(reinstalled.answers[1]["record"]["coin"], 50);
    EXPECT_EQ(HeldOf(reinstalled.answers[1]["record"], 14), 5);
}

// The stock starts at 495 of at most 499. The first purchase is paid in full, 300 to 200 bars,
// though only 4 torches fit; the second is refused because nothing fits any more.
TEST(MarketScreenTest, TorchesFourBelowTheCapSellAndOnlyFourReachTheStock) {
    HeadlessRun run =
        RunHeadless(FreshProfile(),
                    "newgame 창고지기\nprefs set coin 300\nprefs set etcList \"495000\"\n"
                    "widget MARKET\n" +
                        kTorches + "state\n" + kTorches + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 8u);
    const nlohmann::json sold = run.answers[5];
    EXPECT_EQ(sold["record"]["coin"], 200);
    EXPECT_EQ(HeldOf(sold["record"], 0), 499);
    EXPECT_EQ(sold["market"]["torches"], (nlohmann::json{{"text", "일 1/5"}, {"lock", false}}));
    EXPECT_EQ(sold["market"]["torchesHeld"], "(보유 499/499)");
    const nlohmann::json full = run.answers[7];
    EXPECT_EQ(full["dialog"]["text"], "횃불이 가득찼습니다");
    // An equal record shows that the refusal took no bars, and the counter below stays at 1 of 5.
    EXPECT_EQ(full["record"], sold["record"]);
    EXPECT_EQ(full["market"]["torches"]["text"], "일 1/5");
}

// The credit costs 400 of the 500 bars and can be bought once. Its "1/1" is not a daily count, and
// the test follows it into the account and back through a reinstall.
TEST(MarketScreenTest, TheCreditIsBoughtOnceAndTheWholeRecordReachesTheCloud) {
    const auto profile = FreshProfile();
    // The script waits for the cloud before it asks for userinfo, so the account in answer 7 is
    // read after the purchase has had time to arrive.
    HeadlessRun run = RunHeadless(profile,
                                  "newgame 창고지기\nprefs set coin 500\nwidget MARKET\n" +
                                      kCredit + "state\n" + kCredit + "wait-online\nuserinfo\n",
                                  1, {"--cloud-time", kDay1});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 8u);
    EXPECT_EQ(run.answers[4]["market"]["credit"],
              (nlohmann::json{{"text", "1/1"}, {"lock", true}}));
    EXPECT_EQ(run.answers[4]["record"]["coin"], 100);
    // The second press answers with an error, as the locked dice button does, rather than with a
    // dialog.
    EXPECT_TRUE(run.answers[5].contains("error")) << "bought once";
    const nlohmann::json account = run.answers[7];
    EXPECT_TRUE(account["product"][1]);
    EXPECT_GE(account["randomBuff"].get<int>(), 1);

    ForgetPhoneStore(profile);
    // The bars and the lock must both come back: a copy with only one of them would give the
    // purchase away or sell it again.
    HeadlessRun reinstalled =
        RunHeadless(profile, std::string(kLoadCloudCopy) + "widget MARKET\nstate\n", 1,
                    {"--cloud-time", kDay1});
    ASSERT_EQ(reinstalled.exitCode, 0) << reinstalled.errors;
    EXPECT_EQ(reinstalled.answers.back()["record"]["coin"], 100);
    EXPECT_EQ(reinstalled.answers.back()["market"]["credit"]["text"], "1/1");
}

// Exchange 5 turns 5 of item 12 into 1 of item 19. Starting from 7, it works once and leaves 2,
// too few for another; exchange 1 is tried in between with its product at the cap.
TEST(MarketScreenTest, ExchangesPayTheirMaterialAndRefuseAtTheCap) {
    HeadlessRun run = RunHeadless(FreshProfile(),
                                  "newgame 창고지기\nprefs set etcList \"007012\"\nwidget MARKET\n"
                                  "press Market/window/Btn_ExchangeBox\nstate\n" +
                                      Exchange(5) + "state\n" +
                                      // Stone hammers for an iron one while iron hammers are full.
                                      "call SetEtc Etc10 20\ncall SetEtc Etc11 499\n" +
                                      Exchange(1) + "state\n" + Exchange(5) + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 13u);
    EXPECT_EQ(run.answers[4]["market"]["tab"], "exchange");
    // The text reads as the price and then the stock in brackets; white marks an exchange that the
    // stock covers.
    EXPECT_EQ(run.answers[4]["market"]["exchanges"][4],
              (nlohmann::json{{"text", "5 (7)"}, {"color", "#FFFFFF"}}));
    const nlohmann::json after = run.answers[6];
    EXPECT_EQ(after["market"]["exchanges"][4]["text"], "5 (2)");
    // With 2 held against a price of 5 the colour must change. Only the difference from white is
    // checked, not the new colour itself.
    EXPECT_NE(after["market"]["exchanges"][4]["color"], "#FFFFFF");
    EXPECT_EQ(HeldOf(after["record"], 12), 2);
    EXPECT_EQ(HeldOf(after["record"], 19), 1);

    // Material is there (20 of item 10) but item 11 stands at 499, so the refusal can only come
    // from the full product; both amounts must stay as set.
    const nlohmann::json full = run.answers[10];
    EXPECT_EQ(full["dialog"]["text"], "재료가 가득 차 교환이 불가능합니다");
    EXPECT_EQ(HeldOf(full["record"], 10), 20);
    EXPECT_EQ(HeldOf(full["record"], 11), 499);
    const nlohmann::json short_ = run.answers[12];
    EXPECT_EQ(short_["dialog"]["text"], "재료가 부족합니다");
    // Compared with the state before this press, so a refusal that still took the last 2 would
    // show.
    EXPECT_EQ(short_["record"], full["record"]);
}

}  // namespace
}  // namespace e2e
