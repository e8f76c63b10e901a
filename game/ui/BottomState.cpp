/*
 * Draws the bottom bar and keeps its hearts, skill pictures and buff icons in step with the game's
 * state. Awake builds the boxes once and subscribes to the player's health event; after that the
 * update methods mostly switch existing nodes on and off. Init has to run before hearts can
 * appear, since it creates them, and UpdateHealthBox then works on that same list. Skills and
 * buffs are read from the record when their update methods are called.
 */
#include "game/ui/BottomState.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/ui/CanvasManager.h"

namespace game {

namespace {

constexpr float kHeartSide = 24;
constexpr float kSlotSide = 44;

// The worn skill of slot i, an index of the skill table or PlayerDT::kEmptySlot.
int32_t WornSkill(const PlayerDT& record, int32_t slot) {
    // Slot 2 falls to the default branch, as would any other number; the caller passes 0 to 2.
    switch (slot) {
        case 0:
            return record.wearSkill1;
        case 1:
            return record.wearSkill2;
        default:
            return record.wearSkill3;
    }
}

}  // namespace

void BottomState::Awake() {
    // A duplicate stops here with player_ still null, so its OnDestroy has nothing to unsubscribe.
    if (!RegisterSingleton()) return;
    MakeLayout();
    if (CanvasManager::instance) CanvasManager::instance->bottomState = this;
    // The player is looked up this once, so it must be set in GameManager before the bar awakes;
    // otherwise the hearts stay off.
    player_ = GameManager::instance ? GameManager::instance->player : nullptr;
    if (player_) healthListener_ = player_->OnNeverSetHealth.Add([this] { UpdateHealthBox(); });
}

void BottomState::OnDestroy() {
    if (player_) player_->OnNeverSetHealth.Remove(healthListener_);
}

void BottomState::MakeLayout() {
    healthBox = &engine::ui::MakeNode(node(), "healthBox", {10, 868, 520, 30});
    auto& hearts = healthBox->AddComponent<engine::ui::LayoutGroup>();
    // One row holds the full set: 17 hearts of 24 and 16 gaps of 4 take 472 of the box's 520.
    hearts.columns = kMaxHearts;
    hearts.cellSize = {kHeartSide, kHeartSide};
    hearts.spacing = {4, 0};
    hearts.padding = 0;
    hearts.fitHeight = false;

    // Slots step by 44 + 6, so they start at 0, 50 and 100 in a box 150 wide.
    skillBox = &engine::ui::MakeNode(node(), "skillBox", {10, 906, 3 * (kSlotSide + 6), kSlotSide});
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        engine::Node& slot = engine::ui::MakeNode(*skillBox, "skillSlot" + std::to_string(i),
                                                  {i * (kSlotSide + 6), 0, kSlotSide, kSlotSide});
        slot.AddComponent<engine::ui::Image>().color = engine::Color{0, 0, 0, 0.5f};
        auto& picture = engine::ui::Make<engine::ui::Image>(slot, "skillImg",
                                                            {3, 3, kSlotSide - 6, kSlotSide - 6});
        picture.preserveAspect = true;
        skillSlotList.push_back(&slot);
        skillImgList.push_back(&picture);
        slot.SetActive(false);
    }

    buffBox = &engine::ui::MakeNode(node(), "buffBox", {380, 906, 150, kSlotSide});
    for (size_t i = 0; i < kBuffDishes.size(); ++i) {
        float x = static_cast<float>(i) * (kSlotSide + 6);
        // The dish number names the sprite here and indexes cookingList in UpdateBuffBox, so the
        // first icon uses Cooking13 and entry 13.
        std::string sprite = "Sprite/Cooking/Cooking" + std::to_string(kBuffDishes[i]);
        auto& icon = engine::ui::Make<engine::ui::Image>(
            *buffBox, "buff" + std::to_string(i), {x, 0, kSlotSide, kSlotSide}, std::move(sprite));
        buffImgList.push_back(&icon);
        icon.node().SetActive(false);
    }
}

void BottomState::Init() {
    // Switching everything off first leaves an empty row when the next line returns.
    for (engine::Node* heart : healthSlotList) heart->SetActive(false);
    if (!player_ || player_->maxHealth <= 0) return;
    // The maximum is known to be positive here, so the cast cannot wrap. A maximum of 20 gives 17
    // hearts.
    auto count = static_cast<size_t>(std::min<int64_t>(player_->maxHealth, kMaxHearts));
    // Hearts are reused and never removed: if the maximum drops from 5 to 3, five stay in the list
    // and the first three are lit.
    while (healthSlotList.size() < count) {
        engine::Node& heart = scene().Instantiate("Prefabs/HealthSlot", healthBox);
        heart.transform.scale = {1, 1, 1};
        healthSlotList.push_back(&heart);
    }
    for (size_t i = 0; i < count; ++i) healthSlotList[i]->SetActive(true);
}

void BottomState::UpdateHealthBox() {
    // player_ is set after MakeLayout, so once it is not null healthBox exists too. A hidden bar
    // is left as it is.
    if (!player_ || !node().activeInHierarchy() || !healthBox->activeInHierarchy()) return;
    // With 5 hearts and a health of 3, indices 0 to 2 stay lit and 3 and 4 go out; at 0 all go
    // out.
    for (size_t i = 0; i < healthSlotList.size(); ++i)
        healthSlotList[i]->SetActive(static_cast<int64_t>(i) < player_->curHealth);
}

void BottomState::UpdateSkillBox() {
    const PlayerDT& record = GameManager::instance->record();
    const auto& skills = DataTableManager::instance->skillDT;
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        int32_t index = WornSkill(record, i);
        // The sign is tested before the cast to size_t. An index outside the table counts as not
        // worn, so the slot is hidden and the table is not read.
        bool worn = index >= 0 && static_cast<size_t>(index) < skills.size();
        skillSlotList[static_cast<size_t>(i)]->SetActive(worn);
        if (worn)
            skillImgList[static_cast<size_t>(i)]->SetSprite(
                skills[static_cast<size_t>(index)].sprPath);
    }
}

void BottomState::UpdateBuffBox() {
    const std::vector<bool>& cooking = GameManager::instance->record().cookingList;
    for (size_t i = 0; i < buffImgList.size() && i < kBuffDishes.size(); ++i) {
        size_t dish = kBuffDishes[i];
        // A dish past the end of the list counts as not cooked: with 20 entries, the icon of dish
        // 23 stays off.
        buffImgList[i]->node().SetActive(dish < cooking.size() && cooking[dish]);
    }
}

void RegisterHealthSlotTemplate(engine::Templates& templates) {
    // Sets no size; the health box's layout group has a cell size of 24 for it.
    templates.Register("Prefabs/HealthSlot", [](engine::Node& node) {
        node.AddComponent<engine::ui::RectTransform>();
        node.AddComponent<engine::ui::Image>("Sprite/UI/Heart",
                                             engine::Color{0.95f, 0.2f, 0.3f, 1});
    });
}

}  // namespace game
