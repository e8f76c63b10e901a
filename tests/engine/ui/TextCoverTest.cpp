/*
 * Places texts and pictures on a canvas and checks which pairs FindCoveredText reports. A picture
 * counts when it lies over the drawn letters, not merely over the text's box, and both are named
 * by their node paths. Plain fills, a button's face under its own label and text hidden by an
 * opaque window are not reported.
 */
#include "engine/ui/TextCover.h"

#include <gtest/gtest.h>

#include "engine/render/ServiceOf.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

class TextCoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas_ = &scene_.CreateNode("Screen");
        canvas_->AddComponent<Canvas>();
        Make<Text>(*canvas_, "nameTxt", {20, 20, 300, 40}, "종이박스 창고", 28, TextAlign::Left);
    }
    std::vector<CoveredText> Covered() {
        return FindCoveredText(UiSystem::Of(scene_), ServiceOf<TextRenderer>(scene_));
    }

    Scene scene_;
    Node* canvas_ = nullptr;
};

TEST_F(TextCoverTest, AnIconOverTheLettersIsFoundAndOneBesideThemIsNot) {
    // The text's box reaches x = 320, its letters far less: an icon near the box's end is clear.
    Make<Image>(*canvas_, "clearIcon", {290, 24, 32, 32}, "Sprite/Icon/Gold");
    // The icon spans x 290 to 322 and so overlaps the box by 30 pixels, but no letter reaches that
    // far.
    EXPECT_TRUE(Covered().empty());
    Make<Image>(*canvas_, "lockImg", {40, 20, 40, 40}, "Sprite/Icon/Lock");
    const std::vector<CoveredText> covered = Covered();
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].text, "Screen/nameTxt");
    EXPECT_EQ(covered[0].picture, "Screen/lockImg");
}

TEST_F(TextCoverTest, FacesUnderTextFillsAndTextHiddenByAWindowDoNotCount) {
    Make<Image>(*canvas_, "dimmer", {0, 0, 540, 960}).color = Color{0, 0, 0, 0.5f};  // no sprite
    Node& button = Make<Image>(*canvas_, "btn", {20, 100, 200, 60}, "Sprite/BtnGreen").node();
    // The label is a child of the button and is drawn over its picture, so the face covers
    // nothing.
    Make<Text>(button, "Text", {0, 0, 200, 60}, "착용", 24);
    EXPECT_TRUE(Covered().empty());

    Node& window = MakeNode(*canvas_, "window", {0, 0, 540, 400});
    window.AddComponent<Panel>(Color{0.1f, 0.1f, 0.1f, 1});
    Make<Image>(window, "icon", {30, 20, 48, 48}, "Sprite/Icon/Lock");
    // The icon lies where the name's letters are, but the window beneath it has already hidden
    // them.
    EXPECT_TRUE(Covered().empty()) << "the name lies under the opaque window";
}

}  // namespace
}  // namespace engine::ui
