// The treasure menu played through the console: the summed bonus lines, picking a pedestal,
// replacing and removing a displayed treasure, and the lobby's pedestals following it.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

// The slot number and "/slotBtn" are appended by the helpers below, so treasure 4 becomes
// ".../TreasureSlot4/slotBtn".
constexpr const char* kCollection = "Treasure/window/scroll/contents/TreasureSlot";
constexpr const char* kPedestal = "Treasure/window/pedestalBox/WearTreasureSlot";
// One button for both directions: it reads "전시" for a treasure that is not on display and "해제" for
// one that stands on a pedestal.
constexpr const char* kWear = "Treasure/window/infoBox/Btn_WearTreasure";

std::string Show(int treasure) {
    return std::string("press ") + kCollection + std::to_string(treasure) + "/slotBtn\n";
}
// What the tap does depends on what came before it: after Wear() on an undisplayed treasure it
// puts that treasure here, otherwise it shows the one already standing here.
std::string Pedestal(int pedestal) {
    return std::string("press ") + kPedestal + std::to_string(pedestal) + "/slotBtn\n";
}
// Needs a treasure in the info box, so Show() or Pedestal() has to come first. Displaying takes
// one more tap on a pedestal; removing is done at once.
std::string Wear() {
    return std::string("press ") + kWear + "\n";
}

// Treasures 0 and 4 both add "perSkillDamage", treasure 2 adds "addGold".
constexpr const char* kOwnThree =
    "newgame 창고지기\nprefs set treasureList0 3\nprefs set treasureList2 1\n"
    "prefs set treasureList4 2\n";

// Each console line gives one answer, so the indexes count script lines: 0 to 3 are kOwnThree, 4
// to 7 the stat texts, 8 the preference, 9 the widget, 10 the state and 11 the tap. A line added
// to the script shifts them all.
TEST(TreasureScreenTest, TreasuresOfOneStatMakeOneSummedLineInOrderOfFirstAppearance) {
    HeadlessRun run = RunHeadless(FreshProfile(), std::string(kOwnThree) +
                                                      "call GetStatValueStr perSkillDamage 0.05\n"
                                                      "call GetStatName perSkillDamage\n"
                                                      "call GetStatValueStr addGold 0.01\n"
                                                      "call GetStatName addGold\n"
                                                      "prefs set treasureList9 1\n"
                                                      "widget TREASURE\nstate\n" +
                                                      Show(1));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 12u);
    const auto text = [&](size_t i) { return run.answers[i]["result"].get<std::string>(); };
    const nlohmann::json treasure = run.answers[10]["treasure"];
    // Four treasures are owned, yet there are three lines, because 0 and 4 share one.
    ASSERT_EQ(treasure["lines"].size(), 3u) << "treasure 9 adds health";
    // The expected text comes from the game's own formatting calls. Levels 3 and 2 of treasures 0
    // and 4 together make the 0.05 asked for above.
    EXPECT_EQ(treasure["lines"][0], text(4) + text(5));
    EXPECT_EQ(treasure["lines"][1], text(6) + text(7));
    EXPECT_EQ(treasure["slots"][9]["text"], "Lv. 1/1") << "at its most";
    EXPECT_EQ(treasure["slots"][0], (nlohmann::json{{"text", "Lv. 3/100"}, {"enabled", true}}));
    EXPECT_EQ(treasure["slots"][1], (nlohmann::json{{"text", ""}, {"enabled", false}}))
        << "a treasure never found is a black shape";
    EXPECT_TRUE(run.answers[11].contains("error")) << "it cannot be tapped";
    // Owning a treasure does not display it: all five pedestals are still empty.
    EXPECT_EQ(treasure["pedestals"],
              nlohmann::json::array({nullptr, nullptr, nullptr, nullptr, nullptr}));
}

// Pedestal 2 goes through empty, treasure 0, treasure 4 and empty again, with a state read after
// each step. Pedestal 0 is then filled last, so that the second run has something to find.
TEST(TreasureScreenTest, DisplayingReplacesThePedestalsTreasureAndTheLobbyFollows) {
    const auto profile = FreshProfile();
    HeadlessRun run = RunHeadless(
        profile, std::string(kOwnThree) + "widget TREASURE\n" + Show(0) + "state\n" + Wear() +
                     "state\n" + Pedestal(2) + "state\n" +
                     // Treasure 4 onto the same pedestal.
                     Show(4) + Wear() + Pedestal(2) + "state\n" +
                     // Tapping the pedestal shows what stands on it; "해제" empties it.
                     Pedestal(2) + "state\n" + Wear() + "state\nprefs wearTreasure3\n" +
                     // Treasure 0 onto pedestal 0 stays there after a restart.
                     Show(0) + Wear() + Pedestal(0) + Show(0) + "read Treasure/window/infoBox\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 25u);
    // Answers 6, 8, 10, 14, 16 and 18 are the `state` lines of the script; the presses between
    // them take up the other indexes.
    const auto at = [&](size_t i) { return run.answers[i]["treasure"]; };

    EXPECT_EQ(at(6)["info"], (nlohmann::json{{"name", "빛나는 백골"},
                                             {"level", "Lv. 3/100"},
                                             {"stat", at(6)["info"]["stat"]},
                                             {"button", "전시"}}));
    // After the button the menu waits for a pedestal: the info box is gone and nothing has been
    // placed yet.
    EXPECT_TRUE(at(8)["isSelect"]);
    EXPECT_TRUE(at(8)["info"].is_null());

    EXPECT_FALSE(at(10)["isSelect"]);
    EXPECT_EQ(at(10)["pedestals"][2], (nlohmann::json{{"treasure", 0}, {"text", "Lv. 3"}}));
    // The lobby shows the treasure's sprite at the same index as the menu's pedestal, and the
    // other four stay empty.
    EXPECT_EQ(at(10)["lobby"], nlohmann::json::array({nullptr, nullptr, "Sprite/Treasure/Treasure0",
                                                      nullptr, nullptr}));

    EXPECT_EQ(at(14)["pedestals"][2], (nlohmann::json{{"treasure", 4}, {"text", "Lv. 2"}}));
    EXPECT_EQ(at(14)["lobby"][2], "Sprite/Treasure/Treasure4");
    EXPECT_EQ(at(14)["lines"], at(10)["lines"]) << "the replaced treasure still counts";

    EXPECT_EQ(at(16)["info"]["button"], "해제");
    EXPECT_EQ(at(16)["info"]["name"], "여인의 소라");
    EXPECT_TRUE(at(18)["pedestals"][2].is_null());
    EXPECT_TRUE(at(18)["lobby"][2].is_null());
    // The stored keys count from 1, so pedestal 2 is wearTreasure3, and -1 marks it as empty.
    EXPECT_EQ(run.answers[19]["value"], -1);

    // The info box as the player reads it.
    const nlohmann::json& info = run.answers[24];
    // Takes a pointer so that a node that was not found gives a null value, which fails the
    // comparison instead of being dereferenced.
    const auto text = [](const nlohmann::json* tree, const char* name) {
        const nlohmann::json* node = tree ? FindName(*tree, name) : nullptr;
        return node ? (*node)["text"] : nlohmann::json(nullptr);
    };
    EXPECT_EQ(text(&info, "info_nameTxt"), "빛나는 백골");
    EXPECT_EQ(text(&info, "info_levelTxt"), "Lv. 3/100");
    // Treasure 0 is still at level 3, so the text drawn now must equal the one `state` gave at the
    // first Show(0).
    EXPECT_EQ(text(&info, "info_statTxt"), at(6)["info"]["stat"]);
    EXPECT_EQ(text(FindHandler(info, "Btn_WearTreasure"), "Text"), "해제")
        << "it stands on pedestal 0";

    // A new process on the same profile, without `newgame`, so the lobby can only be filled from
    // what was saved.
    HeadlessRun again = RunHeadless(profile, "state\n");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_EQ(again.answers.size(), 1u);
    EXPECT_EQ(
        again.answers[0]["treasure"]["lobby"],
        nlohmann::json::array({"Sprite/Treasure/Treasure0", nullptr, nullptr, nullptr, nullptr}));
    // Key 1 is pedestal 0, and the value 0 is treasure 0, not an empty place.
    EXPECT_EQ(again.answers[0]["record"]["wearTreasure1"], 0);
}

}  // namespace
}  // namespace e2e
