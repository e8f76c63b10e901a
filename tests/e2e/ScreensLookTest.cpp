// Every screen and area that a player reaches draws real pictures, and no picture hides text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

// A view of the game: the console lines that show it, and its name in failure messages. A menu's
// view also names the widget that must be open when it is photographed.
struct View {
    std::string name, show, hide, widget;
};

// Whether the menu `widget` is open in the `state` answer. The rail's panel is the training room's
// own, opened by the rail and not switched by the canvas, so the open list leaves it out.
bool MenuShown(const nlohmann::json& state, const std::string& widget) {
    if (widget == "AUTORAIL") return state["side"]["rail"]["panel"] == true;
    return IsOpen(state, widget);
}

std::vector<View> Views() {
    std::vector<View> views = {{"lobby", "", "", ""}};
    // The menus the lobby's beacons open.
    for (const char* widget :
         {"INVENTORY", "SKILL", "TREASURE", "BANK", "STAGE", "MARKET", "OPTION", "COOKING",
          "REINFORCE", "DRESSROOM", "DUNGEON_B_STAGE", "AUTORAIL", "RANK", "BOOK"})
        views.push_back({widget, std::string("widget ") + widget + "\n",
                         std::string("widget ") + widget + "\n", widget});
    views.push_back({"credits", "widget OPTION\npress Option/window/Btn_Credits\n",
                     "press Option/creditsBox/window/Btn_Cancel\nwidget OPTION\n", "OPTION"});
    views.push_back({"floor 1", "floor 1\n", "", ""});
    views.push_back({"floor 12", "floor 12\n", "", ""});
    views.push_back({"training room", "call MoveTrainingRoom\n", "", ""});
    views.push_back({"sandbag", "widget SANDBAG\n", "", "SANDBAG"});
    return views;
}

TEST(ScreensLookTest, EveryScreenDrawsRealPicturesAndNoPictureCoversText) {
    const auto profile = FreshProfile();
    // Past the tutorial, strong enough for every floor, with torches for the side rooms.
    std::string script = std::string("newgame 창고왕\nadvance 3\n") + kClaimCheckIn +
                         "prefs set tutorial 11\ntrain 0 100000\ncall SetEtc Etc0 30\nadvance 1\n";
    const std::vector<View> views = Views();
    for (const View& view : views)
        script += view.show + "advance 2\nscreenshot " + (profile / "view.png").string() +
                  "\nstate\n" + view.hide + "advance 1\n";
    HeadlessRun run = RunHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const std::vector<nlohmann::json> states = AnswersWith(run, "coveredText");
    ASSERT_EQ(states.size(), views.size());
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i].name);
        EXPECT_EQ(states[i]["assets"]["placeholders"], nlohmann::json::array());
        EXPECT_EQ(states[i]["coveredText"], nlohmann::json::array());
        if (!views[i].widget.empty()) {
            EXPECT_TRUE(MenuShown(states[i], views[i].widget))
                << "not open, so the lobby would be photographed: " << states[i]["open"];
        }
        if (views[i].name == "floor 12") {
            EXPECT_EQ(states[i]["stage"], 12) << "reached";
        }
    }
}

}  // namespace
}  // namespace e2e
