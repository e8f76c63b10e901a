/*
 * Builds small scenes of canvases and widgets, feeds them pointer, text and back-key input, and
 * checks which widget answers. Input goes through the scene's one UiSystem, which picks the
 * target, and the widget then runs its listeners. Those listeners mostly append a name to log_, so
 * the log shows both who was reached and in what order. Where widgets get their places from a
 * layout, Arrange has to run before positions are read or hit.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace engine::ui {
namespace {

// gtest builds a new fixture object for every test, so scene and log start empty. Listeners
// capture this or local variables by reference, which works because the input is sent within the
// same test.
class UiSystemTest : public ::testing::Test {
  protected:
    // A canvas with a higher order lies above one with a lower order and is asked first for a
    // press; the tests use 5 over 0.
    Node& MakeCanvas(const std::string& name, int32_t order) {
        Node& n = scene_.CreateNode(name);
        n.AddComponent<Canvas>().sortingOrder = order;
        return n;
    }
    // Press and release share one point with no move between them, so this cannot turn into a
    // drag.
    void Click(Vec2 p) {
        ui().PointerDown(p);
        ui().PointerUp(p);
    }
    UiSystem& ui() { return UiSystem::Of(scene_); }

    Scene scene_;
    std::vector<std::string> log_;
};

TEST_F(UiSystemTest, AClickReachesTheButtonUnderThePointerOnly) {
    Node& canvas = MakeCanvas("Menu", 0);
    MakeButton(canvas, "a", {0, 0, 100, 50}, "A").AddListener([&] { log_.push_back("a"); });
    MakeButton(canvas, "b", {0, 100, 100, 50}, "B").AddListener([&] { log_.push_back("b"); });
    // Button b spans y 100 to 150, so 120 hits it. Button a ends at y 50, which leaves 75 in the
    // gap.
    Click({50, 120});
    Click({50, 75});  // between the two
    EXPECT_EQ(log_, (std::vector<std::string>{"b"}));
}

// The back key presses the topmost shown close of all canvases, skips hidden and unmarked
// buttons, and does nothing while a box without a close of its own covers that close.
TEST_F(UiSystemTest, TheBackKeyPressesTheTopmostShownCloseUnlessItIsCovered) {
    // With no canvas in the scene there is nothing to press, and the key is reported as unhandled.
    EXPECT_FALSE(ui().PressBack());
    auto close = [&](Node& parent, const std::string& name, RectF rect) -> Button& {
        Button& b = MakeButton(parent, name, rect, "X");
        // The name is captured by value because the listener outlives this helper's parameters.
        b.AddListener([this, name] { log_.push_back(name); });
        b.backKey = true;
        return b;
    };
    Node& low = MakeCanvas("Low", 0);
    close(low, "lowClose", {0, 0, 50, 50});
    Node& high = MakeCanvas("High", 5);
    Node& window = MakeNode(high, "window", {100, 0, 200, 200});
    close(window, "windowClose", {150, 0, 50, 50});
    MakeButton(window, "plain", {0, 100, 50, 50}, "").AddListener([&] { log_.push_back("plain"); });
    // It is made after windowClose, so a search from the last child backwards would meet it first
    // if hidden buttons were not skipped.
    Button& hidden = close(window, "hiddenClose", {0, 0, 50, 50});
    hidden.node().SetActive(false);

    EXPECT_TRUE(ui().PressBack());
    EXPECT_EQ(log_, (std::vector<std::string>{"windowClose"}));

    Node& box = MakeNode(window, "box", {0, 0, 200, 200});  // covers the window's close
    box.AddComponent<Panel>();
    // The close spans x 150 to 200 and y 0 to 50 inside the window, all within the box. The key
    // still counts as handled, yet neither windowClose nor the lower canvas's lowClose is pressed.
    EXPECT_TRUE(ui().PressBack());
    EXPECT_EQ(log_.size(), 1u);

    // Hiding the window takes its close and the covering box away together, so lowClose becomes
    // the topmost one.
    window.SetActive(false);
    EXPECT_TRUE(ui().PressBack());
    EXPECT_EQ(log_, (std::vector<std::string>{"windowClose", "lowClose"}));
}

TEST_F(UiSystemTest, AWindowAboveCatchesThePressMeantForWhatLiesUnderIt) {
    Node& low = MakeCanvas("Low", 0);
    MakeButton(low, "btn", {0, 0, 200, 200}, "").AddListener([&] { log_.push_back("low"); });
    Node& high = MakeCanvas("High", 5);
    MakeNode(high, "cover", {0, 0, 100, 100}).AddComponent<Panel>();
    // The panel has no listener but still takes the press, hence true.
    EXPECT_TRUE(ui().PointerDown({50, 50}));
    ui().PointerUp({50, 50});
    Click({150, 150});
    EXPECT_EQ(log_, (std::vector<std::string>{"low"}));  // only the uncovered corner
    high.SetActive(false);
    Click({50, 50});
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(UiSystemTest, APressOutsideEveryWidgetIsLeftToTheGame) {
    Node& canvas = MakeCanvas("Menu", 0);
    MakeButton(canvas, "btn", {0, 0, 100, 50}, "");
    // False tells the caller that no widget took the press, and no press is remembered either.
    EXPECT_FALSE(ui().PointerDown({300, 600}));
    EXPECT_FALSE(ui().pressing());
}

TEST_F(UiSystemTest, ReleasingOutsideTheButtonIsNoClick) {
    Node& canvas = MakeCanvas("Menu", 0);
    MakeButton(canvas, "btn", {0, 0, 100, 50}, "").AddListener([&] { log_.push_back("btn"); });
    ui().PointerDown({10, 10});
    ui().PointerMove({300, 300});
    ui().PointerUp({300, 300});
    EXPECT_TRUE(log_.empty());
}

TEST_F(UiSystemTest, DraggingAListScrollsItAndClicksNoCell) {
    Node& canvas = MakeCanvas("List", 0);
    auto& view = Make<ScrollView>(canvas, "view", {0, 0, 540, 300});
    // The content has no height and the cells have empty rectangles, so their places exist only
    // once Arrange has run the layout.
    Node& content = MakeNode(view.node(), "content", {0, 0, 540, 0});
    content.AddComponent<LayoutGroup>().cellSize = {500, 80};
    view.content = NodeRef(&content);
    for (int i = 0; i < 10; ++i)
        MakeButton(content, "cell" + std::to_string(i), {}, "").AddListener([&, i] {
            log_.push_back(std::to_string(i));
        });
    ui().Arrange();
    // 1 is the top end of the list; scrolling towards later cells lowers the value.
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);

    ui().PointerDown({100, 250});
    // Twenty moves of 10 carry the pointer from 250 to 50. The release lands over the list too, so
    // only the drag keeps it from being a click.
    for (float y = 240; y >= 50; y -= 10) ui().PointerMove({100, y});
    ui().PointerUp({100, 50});
    EXPECT_TRUE(log_.empty());
    EXPECT_LT(view.verticalNormalizedPosition(), 1);

    // 200 pixels up: the view's top edge now shows cell 2 (rows of 80 + 8 after 8 of padding).
    ui().Arrange();
    // Point 5 in the view is 205 in the content. Cell 2 starts at 8 + 2 x 88 = 184 and ends at
    // 264, so it is the one hit.
    Node* hit = ui().HitTest({100, 5});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "cell2");
    Click({100, 5});
    EXPECT_EQ(log_, (std::vector<std::string>{"2"}));
}

TEST_F(UiSystemTest, FindsNodesByPathAndPressesOnlyShownButtons) {
    Node& canvas = MakeCanvas("Message", 0);
    Node& box = MakeNode(canvas, "box", {0, 0, 300, 300});
    auto& btn = MakeButton(box, "btn", {0, 0, 100, 50}, "확인");
    btn.Bind("btn", [&] { log_.push_back("btn"); });
    // A path may leave out levels: btn is a child of box, not of Message. It may also start below
    // the canvas, as the next line does.
    EXPECT_EQ(ui().FindNode("Message/btn"), &btn.node());
    EXPECT_EQ(ui().FindNode("box/btn"), &btn.node());
    EXPECT_EQ(ui().FindNode("Message/missing"), nullptr);
    EXPECT_EQ(btn.handler, "btn");

    EXPECT_TRUE(btn.Press());
    // The button itself stays active; a hidden parent is enough to refuse the press.
    box.SetActive(false);
    EXPECT_FALSE(btn.Press());
    box.SetActive(true);
    btn.interactable = false;
    EXPECT_FALSE(btn.Press());
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(UiSystemTest, ToggleTellsItsListenersEvenWhenTheValueStays) {
    Node& canvas = MakeCanvas("Option", 0);
    auto& toggle = Make<Toggle>(canvas, "sound", {0, 0, 60, 60});
    std::vector<bool> heard;
    toggle.AddListener([&](bool on) { heard.push_back(on); });
    // The toggle is already off, yet this call must be heard, which gives the first false in the
    // list.
    toggle.SetIsOn(false);
    Click({30, 30});
    Click({30, 30});
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(UiSystemTest, TypingGoesToThePressedFieldAndEndsWhenPressingElsewhere) {
    Node& canvas = MakeCanvas("Nick", 0);
    auto& field = Make<InputField>(canvas, "field", {0, 0, 300, 60});
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.AddEndEditListener([&](const std::string& t) { ended.push_back(t); });

    ui().TextInput("ignored");  // nothing focused yet
    Click({10, 10});
    EXPECT_TRUE(field.focused());
    // Composition shows a syllable still being typed. It is not part of the text, so it is absent
    // from the result below.
    ui().Composition("ㅎ");
    ui().TextInput("한글\n");
    // The limit counts characters, not bytes: Hangul syllables take three bytes each in UTF-8. Two
    // are already in the field, so two of these four fit.
    ui().TextInput("입력돼요");
    EXPECT_EQ(field.text(), "한글입력");  // four characters, the line break dropped
    ui().Backspace();
    EXPECT_EQ(field.text(), "한글입");
    // This point lies outside the 300 by 60 field, so focus is lost and the listener hears the
    // final text once.
    Click({400, 800});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended, (std::vector<std::string>{"한글입"}));
}

}  // namespace
}  // namespace engine::ui
