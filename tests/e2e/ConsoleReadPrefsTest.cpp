// `prefs set` and `read` through the headless program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

// The script makes six writes, three that fit their key and three that don't, and the answers are
// told apart by the field they carry, reloaded or error. The counts are asserted first because the
// checks below index both lists in script order.
TEST(ConsoleReadPrefsTest, PrefsSetWritesInTheKeysTypeReloadsTheRecordAndRefusesTheRest) {
    const std::string script =
        "newgame 창고지기\nadvance 3\n"
        "prefs set gold 123456789\n"
        "prefs set weaponList \"000000000000550301_000000000000400201\"\n"
        "prefs set cookingList3 true\n"
        "prefs set golden 5\n"
        "prefs set coin \"5\"\n"
        "prefs set weaponList 12\n"
        "state\n";
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto sets = AnswersWith(run, "reloaded");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0]["value"], 123456789);
    EXPECT_EQ(sets[0]["reloaded"], true);
    const auto errors = AnswersWith(run, "error");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0]["error"], "unknown stored key: golden");
    // The double quotes decide the type: "5" is text and is refused for an integer key, while the
    // bare 12 is refused for a string key.
    EXPECT_EQ(errors[1]["error"], "coin holds a 32-bit integer; \"5\" is not one");
    EXPECT_EQ(errors[2]["error"], "weaponList holds a string (in double quotes); 12 is not one");
    const auto state = AnswersWith(run, "record").back();
    EXPECT_EQ(state["record"]["gold"], 123456789);
    // One stored string becomes a list, split at the underscore. The later write of 12 was
    // refused, so the two weapons must still be here.
    EXPECT_EQ(state["record"]["weaponList"],
              nlohmann::json::array({"000000000000550301", "000000000000400201"}));
    // The key's trailing 3 is the index in the list.
    EXPECT_EQ(state["record"]["cookingList"][3], true);
    EXPECT_EQ(state["area"], "LOBBY");
}

TEST(ConsoleReadPrefsTest, ReadShowsAScreensTextsAndWhatItsButtonsRun) {
    HeadlessRun run = RunHeadless(FreshProfile(),
                                  "newgame 창고지기\nadvance 3\nwidget OPTION\nread Option/window\n"
                                  "read Option/nothing\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto reads = AnswersWith(run, "children");
    // Two reads were sent, but the one for the missing path answers with an error and no children,
    // so exactly one remains.
    ASSERT_EQ(reads.size(), 1u);
    const nlohmann::json& window = reads[0];
    EXPECT_EQ(window["path"], "Option/window");
    EXPECT_EQ(window["shown"], true);
    // The checks in the loop run only for a child that is found, so these flags make the test fail
    // when one is absent.
    bool sawToggle = false, sawTitle = false;
    for (const auto& child : window["children"]) {
        if (child["name"] == "bgmSoundToggle") {
            sawToggle = true;
            EXPECT_EQ(child["handler"], "Btn_BGMSound");
            EXPECT_EQ(child["interactable"], true);
            EXPECT_TRUE(child["isOn"].is_boolean());
        }
        if (child["name"] == "titleTxt") {
            sawTitle = true;
            EXPECT_EQ(child["text"], "<b>설정</b>");
            EXPECT_EQ(child["textColor"], "#FFFFFFFF");
        }
    }
    EXPECT_TRUE(sawToggle);
    EXPECT_TRUE(sawTitle);
    EXPECT_EQ(AnswersWith(run, "error").back()["error"], "no widget at Option/nothing");
}

}  // namespace
}  // namespace e2e
