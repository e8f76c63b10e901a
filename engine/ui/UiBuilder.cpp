/*
 * Assembles interface nodes under a parent, giving each a RectTransform that is either fixed or
 * stretched, and builds buttons from these pieces.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr Color kButtonColor{0.27f, 0.42f, 0.66f, 1};

}  // namespace

Node& MakeNode(Node& parent, std::string name, RectF rect) {
    Node& node = parent.scene().CreateNode(std::move(name), &parent);
    node.AddComponent<RectTransform>().SetRect(rect.x, rect.y, rect.w, rect.h);
    return node;
}

Node& MakeFill(Node& parent, std::string name, float inset) {
    Node& node = parent.scene().CreateNode(std::move(name), &parent);
    node.AddComponent<RectTransform>().Stretch(inset);
    return node;
}

Button& MakeButton(Node& parent, std::string name, RectF rect, std::string label,
                   std::string sprite) {
    Node& node = MakeNode(parent, std::move(name), rect);
    // The Image goes on before the Button because widgets of a node draw in the order they were
    // added, which keeps the background underneath.
    if (sprite.empty())
        node.AddComponent<Image>().color = kButtonColor;
    else
        node.AddComponent<Image>(std::move(sprite));
    auto& button = node.AddComponent<Button>();
    if (!label.empty()) {
        Node& text = MakeFill(node, "Text", 4);
        // The font size follows the height: 56 pixels give 25.2, truncated to 25.
        text.AddComponent<Text>(std::move(label), static_cast<int>(rect.h * 0.45f)).bold = true;
    }
    return button;
}

}  // namespace engine::ui
