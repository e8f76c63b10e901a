/*
 * Dresses a bare node as a cell of the jewel book: background, tap button, a picture and a level
 * line under it. The picture and text are made empty, and JewelSlot keeps pointers to them so they
 * can be set later without searching the node.
 */
#include "game/menus/JewelSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

// The tap is handled with the rest of the jewel book (BookJewels.cpp).
void BuildJewelSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Image>().color = UiLayout::kCellColor;
    auto& slot = node.AddComponent<JewelSlot>();
    // The handler keeps a reference to the component, so the JewelSlot has to live as long as the
    // button beside it.
    node.AddComponent<ui::Button>().Bind("Btn_Slot", [&slot] { slot.Btn_Slot(); });
    slot.jewelImg = &ui::Make<ui::Image>(node, "jewelImg", {25, 6, 64, 64});
    slot.jewelImg->preserveAspect = true;
    slot.jewelLevel = &ui::Make<ui::Text>(node, "jewelLevel", {2, 74, 110, 28}, "", 20,
                                          engine::TextAlign::Center);
}

}  // namespace game
