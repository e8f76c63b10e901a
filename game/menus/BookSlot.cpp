/*
 * Builds the cell of one box book entry and handles the claim on it. The builder only places empty
 * widgets and binds the button. A claim changes the counter and level in the player's record,
 * saves them, sends them online if that service exists, pays the gold bars and then has the Book
 * redraw its entries.
 */
#include "game/menus/BookSlot.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/Book.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kClaimColor{0.62f, 0.48f, 0.12f, 1};
constexpr int32_t kClaimSound = 70;
}  // namespace

void BuildBookSlot(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Panel>(UiLayout::kCellColor);
    auto& slot = node.AddComponent<BookSlot>();
    slot.boxImg = &ui::Make<ui::Image>(node, "boxImg", {25, 4, 64, 64});
    slot.boxImg->preserveAspect = true;
    slot.levelTxt =
        &ui::Make<ui::Text>(node, "levelTxt", {2, 2, 30, 24}, "", 18, engine::TextAlign::Left);
    slot.countTxt =
        &ui::Make<ui::Text>(node, "countTxt", {2, 70, 110, 24}, "", 16, engine::TextAlign::Center);
    slot.rewardBtn = &ui::MakeButton(node, "rewardBtn", {8, 98, 98, 40}, "");
    slot.rewardBtn->node().GetComponent<ui::Image>()->color = kClaimColor;
    // Captures the component itself through the reference, not a local variable, so the binding
    // stays valid after this function returns.
    slot.rewardBtn->Bind("Btn_Reward", [&slot] { slot.Btn_Reward(); });
    // Groups the coin and the amount under one node, so both can be shown or hidden together.
    slot.priceBox = &ui::MakeFill(slot.rewardBtn->node(), "priceBox");
    ui::Make<ui::Image>(*slot.priceBox, "coinImg", {14, 8, 24, 24}, "Sprite/UI/Coin");
    slot.rewardCountTxt = &ui::Make<ui::Text>(*slot.priceBox, "rewardCountTxt", {40, 4, 50, 32}, "",
                                              20, engine::TextAlign::Left);
}

// Claims one level per tap. If the threshold were 20 and the counter 23, the level would rise by
// one and 3 would stay on the counter.
void BookSlot::Btn_Reward() {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    const auto i = static_cast<size_t>(bookIndex);
    if (i >= record.boxKillCount.size() || i >= record.boxKillLevel.size()) return;
    // References into the record: changing count and level below changes what the save calls
    // store.
    int32_t& count = record.boxKillCount[i];
    int32_t& level = record.boxKillLevel[i];
    const int32_t threshold = Book::GetBookMaxCount(level);
    if (count < threshold || level >= gm.maxBookLevel) return;
    SoundManager::instance->PlayEffect(kClaimSound);
    count = std::max(count - threshold, 0);  // the surplus counts toward the next level
    gm.SaveBookKillCount(bookIndex);
    // Taken before the level is raised, so the reward belongs to the same level as the threshold
    // just met.
    const int32_t reward = Book::GetBookReward(level);
    level += 1;
    gm.SaveBookKillLevel(bookIndex);
    if (FirebaseManager* online = FirebaseManager::instance) {
        online->SetBoxKillLevel();
        online->SetBoxKillCount();
    }
    gm.AddCoin(reward);
    gm.SaveCoin();
    if (Book::instance) Book::instance->UpdateBookBox();
}

}  // namespace game
