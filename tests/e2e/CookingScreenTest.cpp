// The cooking menu played through the console: the tutorial's dishes, the price and its refusal,
// the unlimited filter, the buff icons and the flower pot.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

// Gives one console line, newline included, so that calls can be joined into a script: Buy(3)
// presses the button in CookingSlot3. The number is the dish's own index, not its place in a
// filtered list.
std::string Buy(int dish) {
    return "press Cooking/window/scroll/contents/CookingSlot" + std::to_string(dish) +
           "/purchaseBtnBox/Btn\n";
}

// The tutorial at task `task`, as if the ones before were done.
std::string TutorialAt(int task) {
    return "prefs set tutorial " + std::to_string(task) + "\n";
}

// The same press is sent at task 8 and again at task 9, with enough gold set that the price can't
// be the reason for a refusal.
TEST(CookingScreenTest, TheSandwichIsRefusedBeforeItsTaskAndBoughtAtIt) {
    HeadlessRun run =
        RunHeadless(FreshProfile(), "newgame 창고지기\nprefs set gold 1000000\n" + TutorialAt(8) +
                                        "widget COOKING\n" + Buy(3) + "state\n" + TutorialAt(9) +
                                        Buy(3) + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Each command gives one answer, so an index is the command's place in the script: newgame is
    // 0, the first purchase 4 and its state 5, the second purchase 7 and its state 8.
    ASSERT_EQ(run.answers.size(), 9u);
    const nlohmann::json refused = run.answers[5];
    EXPECT_EQ(refused["dialog"]["text"], "듀토리얼 중에 구매가 가능합니다");
    EXPECT_EQ(refused["record"]["gold"], 1000000) << "a refused dish costs nothing";
    EXPECT_FALSE(refused["record"]["cookingList"][3]);
    EXPECT_EQ(refused["tutorial"]["step"], 8);

    const nlohmann::json bought = run.answers[8];
    EXPECT_EQ(bought["record"]["gold"], 1000000 - 50000);
    EXPECT_TRUE(bought["record"]["cookingList"][3]);
    EXPECT_EQ(bought["tutorial"]["step"], 10) << "the sandwich's task is done";
    // A bought dish stays listed with its price; buy goes false and lock goes true.
    EXPECT_EQ(bought["cooking"]["slots"][3], (nlohmann::json{{"index", 3},
                                                             {"buy", false},
                                                             {"lock", true},
                                                             {"price", "50,000"},
                                                             {"priceImg", "Sprite/Gold"}}));
}

// The cookie and the cracker complete their own tasks; bought later they complete nothing.
TEST(CookingScreenTest, TheCookieAndTheCrackerCompleteTheirTasks) {
    struct Case {
        int dish;
        int task;
    };
    // Each pair is a dish and the task it completes: dish 0 at task 2 must leave step 3, dish 2 at
    // task 6 must leave step 7. Each case has a fresh profile, so one purchase can't affect the
    // other.
    for (const Case& c : {Case{0, 2}, Case{2, 6}}) {
        HeadlessRun run =
            RunHeadless(FreshProfile(), "newgame 창고지기\n" + TutorialAt(c.task) +
                                            "widget COOKING\n" + Buy(c.dish) + "state\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const nlohmann::json state = run.answers.back();
        EXPECT_TRUE(state["record"]["cookingList"][c.dish]) << c.dish;
        EXPECT_EQ(state["tutorial"]["step"], c.task + 1) << c.dish;
        EXPECT_TRUE(state["tutorial"]["success"]) << c.dish;
    }
}

// Both purchases are refused. The whole record and cooking state are compared rather than the gold
// alone, so a change to any field they report would show.
TEST(CookingScreenTest, ADishThatCostsTooMuchChangesNothing) {
    HeadlessRun run = RunHeadless(
        FreshProfile(), "newgame 창고지기\nwidget COOKING\nstate\n" + Buy(1) + Buy(5) + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 6u);
    const nlohmann::json before = run.answers[2], after = run.answers[5];
    EXPECT_EQ(after["dialog"]["text"], "금괴가 부족합니다") << "dish 5 costs gold bars";
    EXPECT_EQ(after["record"], before["record"]);
    EXPECT_EQ(after["cooking"], before["cooking"]);
}

TEST(CookingScreenTest, TheFilterListsTheUnlimitedDishesAndTheirBuffsShow) {
    // The second press of the toggle turns the filter off before dish 22 is bought, because the
    // filtered list doesn't hold that dish.
    HeadlessRun run = RunHeadless(FreshProfile(),
                                  "newgame 창고지기\nprefs set gold 100000000\nwidget COOKING\n"
                                  "press Cooking/window/cookingToggle\nstate\n" +
                                      Buy(13) + Buy(17) + "state\n" +
                                      // Dish 22 takes the flower pot away when the menu closes.
                                      "press Cooking/window/cookingToggle\n" + Buy(22) + "state\n" +
                                      "press Cooking/window/Btn_Cancel\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 13u);
    nlohmann::json listed = nlohmann::json::array();
    for (const auto& slot : run.answers[4]["cooking"]["slots"]) listed.push_back(slot["index"]);
    // With the filter on, slots has three entries, so below slots[0] is dish 13 and slots[2] is
    // dish 23, the one left unbought.
    EXPECT_EQ(listed, nlohmann::json::array({13, 17, 23}));
    EXPECT_TRUE(run.answers[4]["cooking"]["filter"]);
    EXPECT_EQ(run.answers[4]["cooking"]["buffs"], nlohmann::json::array());

    const nlohmann::json eaten = run.answers[7]["cooking"];
    EXPECT_EQ(eaten["buffs"], nlohmann::json::array({13, 17}));
    EXPECT_TRUE(eaten["slots"][0]["lock"]);
    EXPECT_FALSE(eaten["slots"][0]["buy"]);
    EXPECT_TRUE(eaten["slots"][2]["buy"]);

    // Answer 10 is the state after dish 22 was bought, answer 12 the one after Btn_Cancel; the
    // purchase alone must not remove the pot.
    EXPECT_TRUE(run.answers[10]["cooking"]["roadBlock"]) << "still there while the menu is open";
    EXPECT_FALSE(run.answers[12]["cooking"]["roadBlock"]);
    EXPECT_FALSE(run.answers[12]["cooking"]["shown"]);
}

}  // namespace
}  // namespace e2e
