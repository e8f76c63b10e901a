// What gold bars buy in the cooking menu and the dress room is kept by the cloud with the bars:
// a phone that lost its own store gets both back. A purchase refused for want of bars or gold
// leaves the phone and the cloud as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

TEST(GoldBarPurchaseTest, ADishAndAHatBoughtWithBarsComeBackFromTheCloud) {
    const auto profile = FreshProfile();
    HeadlessRun run =
        RunHeadless(profile,
                    "newgame 창고지기\ncall TaskDone 0\ncall AddCoin 100\n"
                    "widget COOKING\n"
                    "press Cooking/window/scroll/contents/CookingSlot5/purchaseBtnBox/Btn\n"
                    "widget COOKING\nwidget DRESSROOM\n"
                    "press DressRoom/window/scroll/contents/DressSlot6/Btn\n"
                    "press DressRoom/window/purchaseBtnBox/Btn_Purchase\n"
                    "wait-online\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json bought = run.answers.back()["record"];
    ASSERT_EQ(bought["coin"], 100 - 50 - 30);
    ASSERT_TRUE(bought["cookingList"][5]);
    ASSERT_TRUE(bought["dressList"][6]);

    HeadlessRun restarted = RunHeadless(profile, "state\n");
    ASSERT_EQ(restarted.exitCode, 0) << restarted.errors;
    EXPECT_EQ(restarted.answers.back()["record"], bought);

    ForgetPhoneStore(profile);
    HeadlessRun reinstalled = RunHeadless(profile, std::string(kLoadCloudCopy) + "state\n");
    ASSERT_EQ(reinstalled.exitCode, 0) << reinstalled.errors;
    const nlohmann::json restored = reinstalled.answers.back()["record"];
    EXPECT_EQ(restored["coin"], 20);
    EXPECT_TRUE(restored["cookingList"][5]);
    EXPECT_TRUE(restored["dressList"][6]);
}

TEST(GoldBarPurchaseTest, APurchaseRefusedForWantOfBarsOrGoldChangesNothingAnywhere) {
    const auto profile = FreshProfile();
    HeadlessRun run =
        RunHeadless(profile,
                    "newgame 창고지기\nprefs set tutorial 1\nwait-online\nstate\nuserinfo\n"
                    "widget COOKING\n"
                    "press Cooking/window/scroll/contents/CookingSlot5/purchaseBtnBox/Btn\n"
                    "press Cooking/window/scroll/contents/CookingSlot1/purchaseBtnBox/Btn\n"
                    "widget COOKING\nwidget DRESSROOM\n"
                    "press DressRoom/window/scroll/contents/DressSlot6/Btn\n"
                    "press DressRoom/window/purchaseBtnBox/Btn_Purchase\n"
                    "press DressRoom/window/scroll/contents/DressSlot3/Btn\n"
                    "press DressRoom/window/purchaseBtnBox/Btn_Purchase\n"
                    "widget DRESSROOM\nwidget MARKET\n"
                    "press Market/window/storeBox/PurchaseDice1/Btn_PurchaseDice1\n"
                    "press Market/window/storeBox/PurchaseCredit/Btn_PurchaseCredit\n"
                    "wait-online\nstate\nuserinfo\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<nlohmann::json> states = AnswersWith(run, "record");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]["dialog"]["text"], "금괴가 부족합니다");
    EXPECT_EQ(states[1]["record"], states[0]["record"]);
    const std::vector<nlohmann::json> accounts = AnswersWith(run, "reProduct1");
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[1], accounts[0]);

    ForgetPhoneStore(profile);
    HeadlessRun reinstalled = RunHeadless(profile, std::string(kLoadCloudCopy) + "state\n");
    ASSERT_EQ(reinstalled.exitCode, 0) << reinstalled.errors;
    nlohmann::json restored = reinstalled.answers.back()["record"], before = states[0]["record"];
    // The day's first start rolls the skill store after the whole record went up; the next
    // upload takes it along.
    restored.erase("skillStoreList");
    before.erase("skillStoreList");
    EXPECT_EQ(restored, before) << "the cloud kept the record as it was";
}

}  // namespace
}  // namespace e2e
