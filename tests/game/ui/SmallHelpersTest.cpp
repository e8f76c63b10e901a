/*
 * Checks two small components on hand-built scenes, without creating a game. One writes its node's
 * height as a sorting order when the node is switched on, and the other shows a second node while
 * a button is held.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/OnPressWidget.h"
#include "game/ui/SortingOrderSetting.h"

namespace game {
namespace {

TEST(SortingOrderSettingTest, EachSwitchOnSortsByMinusTheTruncatedHeight) {
    engine::Scene scene;
    engine::Node& node = scene.CreateNode("Pedestal");
    auto& group = node.AddComponent<engine::SortingGroup>();
    node.transform.position = {3, 4.7f, 0};
    node.AddComponent<SortingOrderSetting>();
    // The height 4.7 is cut to 4 and negated.
    EXPECT_EQ(group.sortingOrder, -4);
    node.SetActive(false);
    node.transform.position = {0, -2.9f, 0};
    node.SetActive(true);
    // Truncation goes towards zero: -2.9 becomes -2 and gives 2, where rounding down would give 3.
    EXPECT_EQ(group.sortingOrder, 2);
}

TEST(OnPressWidgetTest, TheWidgetShowsOnlyWhileTheOwnerIsHeld) {
    engine::Scene scene;
    engine::Node& canvas = scene.CreateNode("Menu");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& button = engine::ui::MakeButton(canvas, "hold", {0, 0, 100, 100}, "");
    engine::Node& hint = engine::ui::MakeNode(canvas, "hint", {0, 200, 100, 50});
    button.node().AddComponent<OnPressWidget>().Setting(hint);
    EXPECT_FALSE(hint.activeSelf());
    auto& ui = engine::ui::UiSystem::Of(scene);
    ui.PointerDown({50, 50});
    EXPECT_TRUE(hint.activeSelf());
    // The release lies outside both the button and the hint, yet it must still end the hold.
    ui.PointerUp({300, 300});
    EXPECT_FALSE(hint.activeSelf()) << "released anywhere";
}

}  // namespace
}  // namespace game
