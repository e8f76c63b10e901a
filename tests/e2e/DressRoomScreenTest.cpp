// The dress room played through the console: the tutorial's hat, the owned count and its extra
// gold, the empty hat, and the character drawn in what it wears.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Picture.h"
#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// Selects a row; buying and wearing then act on the selected row, so a Choose must come before
// kBuy or kWear. Hats and clothes share one numbering, and the clothes must be showing before row
// 24 is pressed.
std::string Choose(int row) {
    return "press DressRoom/window/scroll/contents/DressSlot" + std::to_string(row) + "/Btn\n";
}
constexpr const char* kBuy = "press DressRoom/window/purchaseBtnBox/Btn_Purchase\n";
constexpr const char* kWear = "press DressRoom/window/wearBtnBox/Btn_Wear\n";
constexpr const char* kClothes = "press DressRoom/window/Btn_Category1\n";
constexpr const char* kHats = "press DressRoom/window/Btn_Category0\n";

// The room is opened twice: first by a new character, who must be turned away with a dialog, then
// with the tutorial set to 1. After that the choice, the purchase and the wearing are each
// followed by a state, read at answers 6, 8 and 10.
TEST(DressRoomScreenTest, TheTutorialsHatIsBoughtAndWornAndDrawnOnTheCharacter) {
    HeadlessRun run = RunHeadless(FreshProfile(), std::string("newgame 창고지기\nwidget DRESSROOM\n"
                                                              "state\nprefs set tutorial 1\n"
                                                              "widget DRESSROOM\n") +
                                                      Choose(2) + "state\n" + kBuy + "state\n" +
                                                      kWear + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 11u);
    EXPECT_FALSE(run.answers[2]["dressRoom"]["shown"]) << "shut before the tutorial's first task";
    EXPECT_TRUE(run.answers[2]["dialog"].is_object());

    const nlohmann::json chosen = run.answers[6]["dressRoom"];
    EXPECT_TRUE(chosen["purchaseBtn"]);
    EXPECT_FALSE(chosen["wearBtn"]);
    const nlohmann::json bought = run.answers[8];
    EXPECT_TRUE(bought["record"]["dressList"][2]);
    EXPECT_TRUE(bought["dressRoom"]["wearBtn"]);
    // The first entry is the hat and the second the clothes, so wearing hat 2 later turns 0, 1
    // into 2, 1.
    EXPECT_EQ(bought["record"]["wearDressList"], nlohmann::json::array({0, 1}))
        << "buying does not wear";
    EXPECT_EQ(bought["tutorial"]["step"], 1);

    const nlohmann::json worn = run.answers[10];
    EXPECT_EQ(worn["record"]["wearDressList"], nlohmann::json::array({2, 1}));
    EXPECT_EQ(worn["dressRoom"]["skins"]["helmet"], "Sprite/Dress/Helmet0");
    EXPECT_EQ(worn["tutorial"]["step"], 2) << "the hat's task is done";
    // The slot is looked up by its index, and marked stays false when it isn't listed, so a
    // missing row fails too.
    bool marked = false;
    for (const auto& slot : worn["dressRoom"]["slots"])
        if (slot["index"] == 2) marked = slot["wear"] && slot["lock"];
    EXPECT_TRUE(marked);
}

// Buys two hats and one piece of clothing on top of the two costumes owned at the start: 2 + 3 =
// 5.
TEST(DressRoomScreenTest, FiveCostumesShowTheirCountAndAddAQuarterMoreGold) {
    HeadlessRun run =
        RunHeadless(FreshProfile(),
                    std::string("newgame 창고지기\nprefs set tutorial 1\nprefs set gold 1000000\n"
                                "call GetStatValueStr addGold 0.25\ncall GetStatName addGold\n"
                                "widget DRESSROOM\nstate\n") +
                        Choose(2) + kBuy + Choose(3) + kBuy + kClothes + Choose(24) + kBuy +
                        "state\nread DressRoom/window/skinStatTxt1\n"
                        "read DressRoom/window/skinStatTxt2\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 17u);
    const nlohmann::json before = run.answers[6], after = run.answers[14];
    EXPECT_EQ(before["dressRoom"]["skinStatTxt1"], "보유 스킨 2");
    EXPECT_EQ(run.answers[15]["text"], "보유 스킨 5");
    // The expected text is joined from the program's own value and name for addGold, so the test
    // doesn't repeat their wording.
    EXPECT_EQ(run.answers[16]["text"], run.answers[3]["result"].get<std::string>() +
                                           run.answers[4]["result"].get<std::string>());
    // The three purchases together take 210,000 gold and leave 790,000.
    EXPECT_EQ(after["record"]["gold"], 1000000 - 100000 - 110000);
    // Each costume adds 0.05: three more give 0.15, and all five give the 0.25 asked for at the
    // start of the script. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(after["stats"]["addGold"].get<double>() - before["stats"]["addGold"].get<double>(),
                0.15, 1e-5)
        << "each costume bought counts at once";
    EXPECT_EQ(after["dressRoom"]["category"], 1);
    for (const auto& slot : after["dressRoom"]["slots"])
        EXPECT_TRUE(slot["name"].get<std::string>().starts_with("옷")) << "only clothes are listed";
}

// Row 0 is the empty hat: wearing it takes the hat off; the clothes always show one row.
TEST(DressRoomScreenTest, TheEmptyHatTakesTheHatOff) {
    HeadlessRun run = RunHeadless(
        FreshProfile(), std::string("newgame 창고지기\nprefs set tutorial 1\nwidget DRESSROOM\n") +
                            Choose(2) + kBuy + kWear + "state\n" + Choose(0) + kWear + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 10u);
    EXPECT_EQ(run.answers[6]["dressRoom"]["skins"]["helmet"], "Sprite/Dress/Helmet0");
    EXPECT_EQ(run.answers[9]["dressRoom"]["skins"]["helmet"], "");
    // The hat's entry is back to 0, as for a new character, and the clothes entry is untouched.
    EXPECT_EQ(run.answers[9]["record"]["wearDressList"], nlohmann::json::array({0, 1}));
    EXPECT_NE(run.answers[9]["dressRoom"]["skins"]["cloth"], "");
}

// Hat 3 is refused for gold and hat 6 for gold bars. Both later records are compared with the one
// taken before either purchase, so a loss at the first refusal can't hide in the second check.
TEST(DressRoomScreenTest, AHatThatCostsTooMuchChangesNothing) {
    HeadlessRun run =
        RunHeadless(FreshProfile(),
                    std::string("newgame 창고지기\nprefs set tutorial 1\nwidget DRESSROOM\n") +
                        Choose(3) + "state\n" + kBuy + "state\n" + Choose(6) + kBuy + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 10u);
    EXPECT_EQ(run.answers[6]["dialog"]["text"], "골드가 부족합니다");
    EXPECT_EQ(run.answers[6]["record"], run.answers[4]["record"]);
    EXPECT_EQ(run.answers[9]["dialog"]["text"], "금괴가 부족합니다");
    EXPECT_EQ(run.answers[9]["record"], run.answers[4]["record"]);
}

}  // namespace
}  // namespace e2e
