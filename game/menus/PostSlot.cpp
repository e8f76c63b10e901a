/*
 * Dresses a bare node as a mailbox row: a mail icon, the message on the left and the reward on the
 * right. Both texts start empty, and Post::AddMail fills them through the PostSlot pointers.
 */
#include "game/menus/PostSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kRowColor{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color kRewardColor{1, 0.85f, 0.2f, 1};
}  // namespace

void BuildPostSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Image>().color = kRowColor;
    auto& slot = node.AddComponent<PostSlot>();
    ui::Make<ui::Image>(node, "postImg", {10, 12, 44, 44}, "Sprite/Menu/Mail");
    slot.explain =
        &ui::Make<ui::Text>(node, "explain", {64, 4, 260, 60}, "", 20, engine::TextAlign::Left);
    // Ends at 440, just inside the 444 width that Post's list gives its rows.
    slot.name =
        &ui::Make<ui::Text>(node, "name", {330, 4, 110, 60}, "", 20, engine::TextAlign::Right);
    slot.name->color = kRewardColor;
}

}  // namespace game
