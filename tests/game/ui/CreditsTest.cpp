/*
 * Checks how the credits text is put together and how the window lays it out. Credits::Lines()
 * takes the asset folder, reads the CREDITS file beside it and adds the generated licence list
 * from inside it after a blank line. The window turns these lines into one text node each under
 * its scroll content, on the first opening.
 */
#include "game/ui/Credits.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/ServiceOf.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/Option.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A plain TEST that needs no scene. The window tests have a suite of their own, as GoogleTest does
// not allow TEST and TEST_F under one suite name.
TEST(CreditsTest, TheCreditsFileThenThePackagesLicencesAndASayWhenTheFileIsMissing) {
    const fs::path share =
        fs::path(::testing::TempDir()) / ("changgo-credits-" + std::to_string(::getpid()));
    fs::create_directories(share / "assets/generated");
    EXPECT_EQ(Credits::Lines((share / "assets").string()),
              std::vector<std::string>{"CREDITS 파일을 찾을 수 없습니다"});

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Lines() reads it.
    std::ofstream(share / "CREDITS") << "Changgo credits\nFluent Emoji Flat\n";
    EXPECT_EQ(Credits::Lines((share / "assets").string()),
              (std::vector<std::string>{"Changgo credits", "Fluent Emoji Flat"}));
    // The indent of the second line must survive, and the final newline must not produce an empty
    // last line.
    std::ofstream(share / "assets/generated/LICENSES.txt") << "jsfxr 1.4.1\n  Licence: Unlicense\n";
    EXPECT_EQ(Credits::Lines((share / "assets").string()),
              (std::vector<std::string>{"Changgo credits", "Fluent Emoji Flat", "", "jsfxr 1.4.1",
                                        "  Licence: Unlicense"}));
    fs::remove_all(share);
}

class CreditsWindowTest : public UiFixture {
  protected:
    // Reads the rows in child order, which is the order on screen; it relies on each row carrying
    // a Text.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const engine::Node* line :
             Option::instance->credits->scroll->content.Get()->children())
            shown.push_back(line->GetComponent<engine::ui::Text>()->text);
        return shown;
    }
};

TEST_F(CreditsWindowTest, TheLinesAreLaidOutOnTheFirstOpeningAndOnlyOnce) {
    Credits& credits = *Option::instance->credits;
    EXPECT_TRUE(Shown().empty()) << "nothing is read before the window opens";
    const std::vector<std::string> expected =
        Credits::Lines(engine::ServiceOf<engine::AssetLibrary>(scene_).root());
    // If the second opening added its rows again, the list would come out twice as long as
    // expected.
    for (int opening = 1; opening <= 2; ++opening) {
        credits.Open();
        EXPECT_TRUE(credits.node().activeSelf());
        EXPECT_EQ(Shown(), expected) << "opening " << opening;
        credits.Btn_Cancel();
    }
}

}  // namespace
}  // namespace game
