/*
 * Builds a row of four empty texts over a framed panel and stores the pointers in its
 * JewelCountTxt component, through which the row can be filled later.
 */
#include "game/menus/JewelCountTxt.h"

#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kFrameColor{1, 0.85f, 0.3f, 0.3f};
}  // namespace

void BuildJewelCountTxt(engine::Node& node) {
    // No rectangle is set here, so placing the row is left to other code.
    node.AddComponent<ui::RectTransform>();
    auto& row = node.AddComponent<JewelCountTxt>();
    row.selectBox = &ui::MakeFill(node, "selectBox");
    auto& frame = row.selectBox->AddComponent<ui::Panel>(kFrameColor);
    frame.borderColor = engine::Color{1, 0.85f, 0.3f, 1};
    frame.borderWidth = 2;
    // The columns adjoin: 6 + 60 = 66, then 166, 336 and 406, so widening one means moving those
    // after it.
    row.level = &ui::Make<ui::Text>(node, "level", {6, 4, 60, 28}, "", 18, engine::TextAlign::Left);
    row.levelName =
        &ui::Make<ui::Text>(node, "levelName", {66, 4, 100, 28}, "", 18, engine::TextAlign::Left);
    row.statName =
        &ui::Make<ui::Text>(node, "statName", {166, 4, 170, 28}, "", 18, engine::TextAlign::Left);
    row.count =
        &ui::Make<ui::Text>(node, "count", {336, 4, 70, 28}, "", 18, engine::TextAlign::Right);
}

}  // namespace game
