/*
 * Builds one chat line on a bare node: it adds the ChatSlot component and stores in it the
 * pointers to the badge's frame, the badge image inside that frame and the unwrapped text beside
 * it.
 */
#include "game/menus/ChatSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace ui = engine::ui;

void BuildChatSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    auto& slot = node.AddComponent<ChatSlot>();
    slot.imgBox = &ui::MakeNode(node, "imgBox", {2, 2, 22, 22});
    slot.tierImg = &ui::Make<ui::Image>(*slot.imgBox, "tierImg", {0, 0, 22, 22});
    slot.tierImg->preserveAspect = true;
    slot.chatTxt =
        &ui::Make<ui::Text>(node, "chatTxt", {28, 0, 320, 26}, "", 16, engine::TextAlign::Left);
    slot.chatTxt->wrap = false;
}

}  // namespace game
