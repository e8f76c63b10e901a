// What gold bars buy in the cooking menu and the dress room is kept by the cloud with the bars:
// a phone that lost its own store gets both back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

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

    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(profile / (std::string("prefs.sqlite") + suffix));
    HeadlessRun reinstalled = RunHeadless(profile, "state\n");
    ASSERT_EQ(reinstalled.exitCode, 0) << reinstalled.errors;
    const nlohmann::json restored = reinstalled.answers.back()["record"];
    EXPECT_EQ(restored["coin"], 20);
    EXPECT_TRUE(restored["cookingList"][5]);
    EXPECT_TRUE(restored["dressList"][6]);
}

}  // namespace
}  // namespace e2e
