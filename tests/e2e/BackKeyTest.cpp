// The options are in reach everywhere: the top menu's options button in every area, and the back
// key, which closes the topmost window or dialog as its own close or cancel button would, and
// opens the options when nothing is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

HeadlessRun Play(const std::string& script) {
    // The day's check-in covers the lobby, and the key closes nothing under it, until claimed.
    HeadlessRun run = RunHeadless(
        FreshProfile(), std::string("newgame 창고왕\nadvance 2\n") + kClaimCheckIn + script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(NoErrorAnswers(run));
    return run;
}

TEST(BackKeyTest, EveryAreaShowsTheOptionsButtonAndTheBackKeyClosesWhatItOpened) {
    struct Area {
        const char* name;
        const char* enter;
        const char* home = "";  // what greets the character home
    };
    const std::vector<Area> areas = {
        {"LOBBY", ""},
        {"STAGE", "floor 1\n"},
        {"DUNGEON_A", "call MoveDungeonA\n"},
        {"DUNGEON_B", "call MoveDungeonB 1\n"},
        {"SANDBAG", "call MoveSandbag\n", "press Message/btn\n"},  // the attempt's settlement
        {"TRAININGROOM", "call MoveTrainingRoom\n"},
    };
    std::string script;
    for (const Area& area : areas)
        script += std::string(area.enter) +
                  "advance 2\nlocate TopMenu/Btn_EnableOption\npress TopMenu/Btn_EnableOption\n"
                  "state\nkey back\nstate\ncall MoveLobby\nadvance 2\n" +
                  area.home;
    const HeadlessRun run = Play(script);
    const auto located = AnswersWith(run, "shown");
    const auto states = AnswersWith(run, "area");
    ASSERT_EQ(located.size(), areas.size());
    ASSERT_EQ(states.size(), 2 * areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(areas[i].name);
        EXPECT_TRUE(located[i]["shown"]);
        EXPECT_EQ(states[2 * i]["area"], areas[i].name);
        EXPECT_TRUE(IsOpen(states[2 * i], "OPTION"));
        EXPECT_FALSE(IsOpen(states[2 * i + 1], "OPTION"));
    }
}

// Each case: what is shown before the key, and where it stands after one press.
struct BackCase {
    const char* name;
    const char* before;
    const char* check;  // a `locate` of the window the key is meant to close, or to leave
    bool checkShownAfter;
    bool optionsAfter;
    bool dialogAfter;
};

TEST(BackKeyTest, ThePressClosesTheTopmostWindowOrDialogElseOpensTheOptions) {
    const std::vector<BackCase> cases = {
        {"nothing open: the options open", "", "Option/window", true, true, false},
        {"the training panel closes", "press TopMenu/Btn_StatUpBox\n", "TopMenu/statUpBox", false,
         false, false},
        {"the options close", "press TopMenu/Btn_EnableOption\n", "Option/window", false, false,
         false},
        {"the motto box closes, the options stay",
         "press TopMenu/Btn_EnableOption\npress Option/Btn_Motto\n", "Option/inputBox/window",
         false, true, false},
        {"a dialog with a cancel is cancelled", "widget MOVELOBBY\n", "Message/box", false, false,
         false},
        // "좌우명이 너무 깁니다" has only its button: the key leaves it and the box under it.
        {"a dialog without a cancel stays",
         "press TopMenu/Btn_EnableOption\npress Option/Btn_Motto\ntype @Option/inputField "
         "열여섯글자가넘는아주아주긴좌우명입니다\n"
         "press Option/Btn_Change\n",
         "Option/inputBox/window", true, true, true},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadlessRun run =
            Play(std::string(c.before) + "key back\nlocate " + c.check + "\nstate\n");
        const auto located = AnswersWith(run, "shown");
        const auto states = AnswersWith(run, "area");
        ASSERT_EQ(located.size(), 1u);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(located[0]["shown"], c.checkShownAfter);
        EXPECT_EQ(IsOpen(states[0], "OPTION"), c.optionsAfter);
        EXPECT_EQ(!states[0]["dialog"].is_null(), c.dialogAfter) << states[0]["dialog"];
        EXPECT_EQ(states[0]["area"], "LOBBY");
    }
}

}  // namespace
}  // namespace e2e
