/*
 * Dresses a bare node as a leaderboard row and stores its changeable parts in RankSlot. Texts and
 * pictures start empty; Rank::UpdateRankBox fills them each time a board is shown.
 */
#include "game/menus/RankSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kRowColor{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color kSelfColor{0.95f, 0.8f, 0.2f, 0.28f};
}  // namespace

void BuildRankSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Image>().color = kRowColor;
    auto& slot = node.AddComponent<RankSlot>();
    // The highlight is a node of its own over the whole row, so marking the player's row is one
    // SetActive and the background colour stays untouched.
    slot.selfBox = &ui::MakeFill(node, "selfBox");
    slot.selfBox->AddComponent<ui::Panel>(kSelfColor);
    slot.rankImg = &ui::Make<ui::Image>(node, "rankImg", {8, 6, 44, 44});
    slot.rankImg->preserveAspect = true;
    slot.rankTxt = &ui::Make<ui::Text>(node, "rankTxt", {56, 6, 56, 44}, "", 22);
    slot.nicknameTxt = &ui::Make<ui::Text>(node, "nicknameTxt", {116, 6, 170, 44}, "", 22,
                                           engine::TextAlign::Left);
    slot.valueImg = &ui::Make<ui::Image>(node, "valueImg", {290, 14, 28, 28});
    slot.valueImg->preserveAspect = true;
    // Ends at 472, within the 484 that the board's list gives its rows. Aligned right, so the
    // digits of different rows line up.
    slot.valueTxt =
        &ui::Make<ui::Text>(node, "valueTxt", {322, 6, 150, 44}, "", 20, engine::TextAlign::Right);
}

}  // namespace game
