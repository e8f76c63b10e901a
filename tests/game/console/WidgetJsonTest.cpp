/*
 * Builds small widget trees in a scene and checks two things that have to agree: the JSON that
 * WidgetJson makes of a node and its descendants, and the path lookup of UiSystem. The first test
 * reads appearance, state and bound handlers out of the JSON, then feeds a printed path back into
 * FindNode. The second covers a node name that occurs at two depths under the same canvas.
 */
#include "game/console/WidgetJson.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

namespace ui = engine::ui;

TEST(WidgetJsonTest, ANodeShowsWhatAPlayerSeesAndWhatItsButtonsRun) {
    engine::Scene scene;
    engine::Node& canvas = scene.CreateNode("Inventory");
    canvas.AddComponent<ui::Canvas>();
    engine::Node& box = ui::MakeNode(canvas, "sellBox", {0, 0, 300, 300});
    box.AddComponent<ui::Image>("Sprite/UI/ItemSlot", engine::Color{1, 0, 0, 1});
    // The argument is bound as the string "5", yet the JSON is expected to hold the number 5. The
    // label becomes a child text node of the button.
    ui::MakeButton(box, "Btn_SellBox", {0, 0, 100, 40}, "판매").Bind("Btn_SellBox", [] {}, {"5"});
    auto& toggle = ui::Make<ui::Toggle>(box, "guardToggle", {0, 50, 100, 40});
    toggle.Bind("Btn_ReinforceToggle", [](bool) {});
    toggle.SetIsOn(true);
    toggle.interactable = false;
    auto& slider = ui::Make<ui::Slider>(box, "autoSellSlider", {0, 100, 100, 40});
    slider.maxValue = 6;
    slider.Bind("UpdateAutoSellBox", [](float) {});
    slider.SetValue(3);
    engine::Node& hidden = ui::MakeNode(box, "hidden", {0, 0, 1, 1});
    ui::Make<ui::Text>(hidden, "txt", {0, 0, 1, 1}, "성공확률 55.0%").color =
        engine::Color{0, 1, 1, 1};
    // The flag is cleared on the parent alone, so the text's `shown` value has to take its
    // ancestors into account.
    hidden.SetActive(false);

    nlohmann::json j = WidgetJson(box);
    EXPECT_EQ(j["path"], "Inventory/sellBox");
    EXPECT_EQ(j["shown"], true);
    EXPECT_EQ(j["image"], "Sprite/UI/ItemSlot");
    // Channels are written red, green, blue, alpha; with alpha first this would read #FFFF0000.
    EXPECT_EQ(j["imageColor"], "#FF0000FF");
    ASSERT_EQ(j["children"].size(), 4u);
    const auto& button = j["children"][0];
    EXPECT_EQ(button["handler"], "Btn_SellBox");
    EXPECT_EQ(button["arg"], 5);
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["children"][0]["text"], "판매");
    const auto& t = j["children"][1];
    EXPECT_EQ(t["handler"], "Btn_ReinforceToggle");
    EXPECT_EQ(t["isOn"], true);
    EXPECT_EQ(t["interactable"], false);
    // `t` is const, and nlohmann's const operator[] requires an existing key, so a bound widget
    // without arguments must still write `arg` as null.
    EXPECT_TRUE(t["arg"].is_null());
    const auto& s = j["children"][2];
    EXPECT_EQ(s["handler"], "UpdateAutoSellBox");
    EXPECT_EQ(s["value"], 3.0);
    EXPECT_EQ(s["max"], 6.0);
    const auto& text = j["children"][3]["children"][0];
    EXPECT_EQ(text["shown"], false) << "a child of a hidden node is not shown";
    EXPECT_EQ(text["text"], "성공확률 55.0%");
    EXPECT_EQ(text["textColor"], "#00FFFFFF");
    EXPECT_EQ(text["path"], "Inventory/sellBox/hidden/txt");
    EXPECT_FALSE(text.contains("handler"));

    // The path printed is one `press` finds again.
    EXPECT_EQ(ui::UiSystem::Of(scene).FindNode(button["path"].get<std::string>()),
              box.children()[0]);
}

// The nested Btn_Cancel is created first, so a search by name alone could meet it before the
// canvas's own child.
TEST(WidgetJsonTest, AFullPathFindsItsOwnNodeBeforeADeeperOneOfTheSameName) {
    engine::Scene scene;
    engine::Node& canvas = scene.CreateNode("Reinforce");
    canvas.AddComponent<ui::Canvas>();
    engine::Node& first = ui::MakeNode(canvas, "reinforceBox", {0, 0, 10, 10});
    ui::MakeNode(first, "Btn_Cancel", {0, 0, 1, 1});
    engine::Node& own = ui::MakeNode(canvas, "Btn_Cancel", {0, 0, 1, 1});
    EXPECT_EQ(ui::UiSystem::Of(scene).FindNode("Reinforce/Btn_Cancel"), &own);
    EXPECT_EQ(ui::UiSystem::Of(scene).FindNode("Reinforce/reinforceBox/Btn_Cancel"),
              first.children()[0]);
}

}  // namespace
}  // namespace game
