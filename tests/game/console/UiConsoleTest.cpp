/*
 * Drives a small widget tree through console commands and checks both the JSON answers and the
 * widgets themselves. A command finds its widget by path, then presses it, types into it or
 * reports its rectangle; pointer commands go by position instead and reach the joystick when no
 * widget takes them. Focus is shared between commands: typing sets it and a press clears it. The
 * last test draws the tree to a picture and reads pixels back.
 */
#include "game/console/UiConsole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"
#include "game/console/Console.h"

namespace game {
namespace {

namespace ui = engine::ui;

// A dialog with a confirm button and a nickname field, and a hidden screen beside it.
class UiConsoleTest : public ::testing::Test {
  protected:
    UiConsoleTest() {
        RegisterUiConsole(console_);
        engine::Node& canvas = scene_.CreateNode("Cover");
        canvas.AddComponent<ui::Canvas>();
        engine::Node& box = ui::MakeNode(canvas, "box", {70, 300, 400, 300});
        box.AddComponent<ui::Image>().color = engine::Color{0, 0, 1, 1};
        button_ = &ui::MakeButton(box, "btn", {130, 220, 140, 56}, "확인");
        // Each run of the handler adds one entry to log_, so its size counts the presses that got
        // through.
        button_->Bind("Btn_Start", [this] { log_.push_back("start"); });
        field_ = &ui::Make<ui::InputField>(box, "nick", {20, 20, 360, 60});
        field_->characterLimit = 8;
        hidden_ = &ui::MakeNode(canvas, "Option", {0, 0, 540, 960});
        // The button itself stays active; it is hidden only through its parent, which is the case
        // the "not shown" checks rely on.
        ui::MakeButton(*hidden_, "close", {0, 0, 50, 50}, "");
        hidden_->SetActive(false);
    }

    engine::Scene scene_;
    // Keeps using scene_, so it must stay declared after it. The pointers below refer to widgets
    // that belong to the scene.
    Console console_{scene_};
    ui::Button* button_ = nullptr;
    ui::InputField* field_ = nullptr;
    engine::Node* hidden_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(UiConsoleTest, PressRunsAShownButtonAndRefusesOthersWithAReason) {
    // A path may leave out levels: Cover/btn finds the button inside box, and the answer gives the
    // full path.
    auto answer = console_.Execute("press Cover/btn");
    EXPECT_EQ(answer["pressed"], "Cover/box/btn");
    EXPECT_EQ(answer["handler"], "Btn_Start");
    EXPECT_EQ(log_.size(), 1u);

    struct Case {
        std::string line, error;
    };
    for (const Case& c : std::vector<Case>{{"press Cover/none", "no widget at Cover/none"},
                                           {"press Cover/box", "Cover/box is not a button"},
                                           {"press Option/close", "Option/close is not shown"},
                                           {"press", "usage: press PATH [VALUE]"}}) {
        EXPECT_EQ(console_.Execute(c.line)["error"], c.error) << c.line;
    }
    button_->interactable = false;
    EXPECT_EQ(console_.Execute("press btn")["error"], "btn is not interactable");
    // Still the one press from the start: neither the refused paths nor the disabled button ran
    // the handler.
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(UiConsoleTest, TypeFillsTheNamedOrFocusedFieldUntilAPressEndsTheEdit) {
    EXPECT_TRUE(console_.Execute("type 홍길동")["error"].is_string());  // nothing focused yet
    std::vector<std::string> ended;
    field_->AddEndEditListener([&](const std::string& t) { ended.push_back(t); });

    // The @ names the field and moves the focus to it. The text after the path is taken whole,
    // with its space.
    auto answer = console_.Execute("type @Cover/nick 창고 지기");
    EXPECT_EQ(answer["text"], "창고 지기");
    EXPECT_EQ(console_.Execute("state")["widgets"]["focused"], "Cover/box/nick");
    // Without a path the focused field is used, and its text is replaced, not extended. The limit
    // counts characters and not bytes: 11 Korean syllables are cut to 8, though each takes three
    // bytes in UTF-8.
    EXPECT_EQ(console_.Execute("type 아주아주긴닉네임입니다")["text"],
              "아주아주긴닉네임");  // the limit holds
    // Typing twice has not ended the edit; the press below does, so the listener hears only the
    // final text, once.
    EXPECT_TRUE(ended.empty());
    console_.Execute("press Cover/btn");
    EXPECT_EQ(ended, (std::vector<std::string>{"아주아주긴닉네임"}));
    EXPECT_TRUE(console_.Execute("state")["widgets"]["focused"].is_null());
    EXPECT_EQ(console_.Execute("type @Cover/btn x")["error"], "Cover/btn is not an input field");
}

TEST_F(UiConsoleTest, WidgetsStateListsTheShownScreens) {
    // Option is left out while it is inactive, and box stands for the canvas's shown content, not
    // the canvas itself.
    EXPECT_EQ(console_.Execute("state")["widgets"]["screens"],
              nlohmann::json::array({"Cover/box"}));
    hidden_->SetActive(true);
    EXPECT_EQ(console_.Execute("state")["widgets"]["screens"],
              nlohmann::json::array({"Cover/box", "Cover/Option"}));
}

TEST_F(UiConsoleTest, PointerPressesGoToWidgetsBeforeTheJoystick) {
    engine::Input& input = engine::Input::Of(scene_);
    // The box's corner (70, 300) plus the button's (130, 220) gives (200, 520); half of 140 by 56
    // more gives (270, 548).
    EXPECT_EQ(console_.Execute("pointer down 270 548")["world"], false);  // the button's centre
    EXPECT_FALSE(input.pointerHeld());
    console_.Execute("pointer up 270 548");
    EXPECT_EQ(log_.size(), 1u);
    // The box ends at y = 600, so this point lies below it and the press falls through to the
    // world.
    EXPECT_EQ(console_.Execute("pointer down 270 900")["world"], true);
    console_.Execute("pointer move 370 900");
    EXPECT_TRUE(input.joystick().held);
    // The direction comes from the drag, 100 pixels to the right of where the pointer went down,
    // scaled to length 1.
    EXPECT_EQ(input.joystick().direction, (engine::Vec2{1, 0}));
    console_.Execute("pointer up 370 900");
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(console_.Execute("pointer sideways 1 2")["error"].is_string());
}

TEST_F(UiConsoleTest, LocateGivesAWidgetsRectangleInPicturePixels) {
    auto answer = console_.Execute("locate Cover/btn");
    EXPECT_EQ(answer["path"], "Cover/box/btn");
    EXPECT_EQ(answer["rect"],
              nlohmann::json::array({200, 520, 140, 56}));  // inside the box at (70, 300)
    EXPECT_EQ(answer["shown"], true);
    // Unlike press, locate also answers for a hidden widget and only reports that it is not shown.
    EXPECT_EQ(console_.Execute("locate Option/close")["shown"], false);
    EXPECT_EQ(console_.Execute("locate Cover/none")["error"], "no widget at Cover/none");
    // Option is a plain node with no widget component, so it is found but refused with another
    // message than a missing path.
    EXPECT_EQ(console_.Execute("locate Cover/Option")["error"], "Cover/Option is not a widget");
    EXPECT_EQ(console_.Execute("locate")["error"], "usage: locate PATH");
}

TEST_F(UiConsoleTest, ScreenshotWritesThePictureOfTheScreen) {
    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "ui-console-shot.png").string();
    // Removes a picture left by an earlier run, which would otherwise load and hide a failed
    // write.
    std::filesystem::remove(path);
    EXPECT_EQ(console_.Execute("screenshot " + path)["screenshot"], path);
    auto picture = engine::Picture::LoadPng(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    // Ten pixels in from the box's corner at (70, 300), and still outside the field, which starts
    // at (90, 320) and could cover the blue.
    EXPECT_EQ(picture->At(80, 310), (engine::Pixel{0, 0, 255, 255}));  // inside the blue box
    EXPECT_NE(picture->At(20, 20), (engine::Pixel{0, 0, 255, 255}));
    EXPECT_TRUE(console_.Execute("screenshot /nonexistent-folder/x.png")["error"].is_string());
}

}  // namespace
}  // namespace game
