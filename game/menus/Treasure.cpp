/*
 * Runs the treasure menu: a grid of the table's treasures, the pedestals on which some are
 * displayed, and the summed bonuses of those owned. A tap on a slot arrives in OnSlot, which
 * either opens the info box or, while a pedestal is being chosen, places the treasure picked
 * before. Displayed treasures live in the player's record, and the pedestal cells are redrawn from
 * it after each change. isSelect, curTreasureIndex, isWear and curSlotIndex carry the choice from
 * one tap to the next.
 */
#include "game/menus/Treasure.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/SafeIndex.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/menus/TreasureSlot.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kHighlight{1, 0.85f, 0.2f, 0.45f};
constexpr engine::Color kInfoColor{0.08f, 0.09f, 0.12f, 0.98f};
// Five cells of 96 fill the 480 wide pedestal box. A slot itself is 92 wide, so the last one
// starts at 4 + 4 * 96 = 388 and ends at 480.
constexpr float kCell = 96;
constexpr int32_t kSoundRemove = 34;
constexpr int32_t kSoundPlace = 35;

// The record has a separate field for each pedestal; this table makes them reachable by index. It
// must keep the same order as kSaveWearTreasure, or a change would be written to one field while
// another is saved.
int32_t PlayerDT::*const kWearTreasure[Treasure::kPedestals] = {
    &PlayerDT::wearTreasure1, &PlayerDT::wearTreasure2, &PlayerDT::wearTreasure3,
    &PlayerDT::wearTreasure4, &PlayerDT::wearTreasure5};
void (GameManager::*const kSaveWearTreasure[Treasure::kPedestals])() = {
    &GameManager::SaveWearTreasure1, &GameManager::SaveWearTreasure2,
    &GameManager::SaveWearTreasure3, &GameManager::SaveWearTreasure4,
    &GameManager::SaveWearTreasure5};
}  // namespace

// The widgets must exist before the slots are numbered and the grid is filled. Pedestal slots get
// their number here; grid cells get none, which is how OnSlot tells the two apart. The menu starts
// hidden, and Init is handed to the canvas together with the toggle.
void Treasure::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    for (int32_t i = 0; i < kPedestals; ++i)
        wearTreasureSlotList[static_cast<size_t>(i)]->slotIndex = i;
    MakeTreasureSlotList();
    EnableSelectEffectBox(false);
    infoBox->SetActive(false);
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->treasure = this;
        canvas->SetWidgetToggle(EnumWidget::TREASURE, node(), [this] { Init(); });
    }
}

void Treasure::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    // Below the tutorial's task line, which stays on top of every menu.
    engine::Node& window = UiLayout::Window(root, "window", {20, 264, 500, 680});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>보물</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Enable(false); });

    engine::Node& pedestals = ui::MakeNode(window, "pedestalBox", {10, 70, 480, 130});
    pedestals.AddComponent<ui::Panel>(engine::Color{0.16f, 0.14f, 0.1f, 1});
    ui::Make<ui::Text>(pedestals, "Text", {0, 0, 480, 26}, "전시", 20);
    for (int32_t i = 0; i < kPedestals; ++i) {
        const engine::RectF rect{4 + static_cast<float>(i) * kCell, 28, kCell - 4, kCell};
        // The highlight takes the slot's rectangle but is made first, so it shines from behind the
        // slot. Both lists are filled in the same pass, so an index means the same pedestal in
        // each.
        wearSelectEffectList.push_back(
            &ui::MakeNode(pedestals, "selectEffect" + std::to_string(i), rect));
        wearSelectEffectList.back()->AddComponent<ui::Panel>(kHighlight);
        engine::Node& slot = scene().Instantiate("Prefabs/TreasureSlot", &pedestals);
        slot.name = "WearTreasureSlot" + std::to_string(i);
        slot.GetComponent<ui::RectTransform>()->SetRect(rect.x, rect.y, rect.w, rect.h);
        wearTreasureSlotList.push_back(slot.GetComponent<TreasureSlot>());
    }

    // The box starts without height or lines; SetStatLine adds them as needed. Between 206 and the
    // grid at 356 there is room for six rows of 24, that is twelve bonuses in two columns.
    statBox = &ui::MakeNode(window, "statBox", {10, 206, 480, 0});
    auto& lines = statBox->AddComponent<ui::LayoutGroup>();
    lines.columns = 2;
    lines.cellSize = {240, 24};
    lines.spacing = {0, 0};
    lines.padding = 0;

    contents = &UiLayout::List(window, "contents", {10, 356, 480, 314}, 5, {kCell - 4, kCell},
                               {0, 4}, 0, "scroll");

    infoBox = &UiLayout::Window(window, "infoBox", {60, 200, 380, 280});
    infoBox->GetComponent<ui::Panel>()->color = kInfoColor;
    info_nameTxt = &ui::Make<ui::Text>(*infoBox, "info_nameTxt", {20, 16, 340, 40}, "", 28);
    info_levelTxt = &ui::Make<ui::Text>(*infoBox, "info_levelTxt", {20, 60, 340, 34}, "", 22);
    info_statTxt = &ui::Make<ui::Text>(*infoBox, "info_statTxt", {20, 100, 340, 70}, "", 22);
    auto& wear = ui::MakeButton(*infoBox, "Btn_WearTreasure", {110, 196, 160, 60}, "전시");
    wear.Bind("Btn_WearTreasure", [this] { Btn_WearTreasure(); });
    // Kept because the caption changes between displaying and removing.
    info_btnTxt = wear.node().Find("Text")->GetComponent<ui::Text>();
    UiLayout::CloseButton(*infoBox, "Btn_InfoCancel").Bind("Btn_InfoCancel", [this] {
        Btn_InfoCancel();
    });
}

// Cells are made in table order, so a cell's place in the list is also its treasure's index. It
// appends, so it is meant to run once, after BuildLayout has made the contents node.
void Treasure::MakeTreasureSlotList() {
    const auto& rows = DataTableManager::instance->treasureDT;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node& node = scene().Instantiate("Prefabs/TreasureSlot", contents);
        node.name = "TreasureSlot" + std::to_string(i);
        auto* slot = node.GetComponent<TreasureSlot>();
        slot->Init(static_cast<int32_t>(i), rows[i].sprPath);
        treasureSlotList.push_back(slot);
    }
}

void Treasure::Init() {
    UpdateWearTreasureSlotBox();
    UpdateTreasureSlotBox();
}

// Closing also drops a pending choice of pedestal; otherwise the first tap after reopening would
// place the old treasure instead of showing the tapped one. Opening this way does not call Init.
void Treasure::Btn_Enable(bool isEnable) {
    if (!isEnable) {
        UiLinks::PlayEffect(scene(), 0);
        EnableSelectEffectBox(false);
        infoBox->SetActive(false);
    }
    node().SetActive(isEnable);
}

// A wrong index and a missing GameManager both give -1, the same answer as an empty pedestal, so
// callers need a single test.
int32_t Treasure::GetWearTreasure(int32_t slotIndex) const {
    if (slotIndex < 0 || slotIndex >= kPedestals || !GameManager::instance) return -1;
    return GameManager::instance->record().*kWearTreasure[slotIndex];
}

// Writes and saves at once, replacing whatever stood there; -1 empties the pedestal. The index is
// not checked here: OnSlot tests it first, and Btn_WearTreasure passes one found by searching the
// pedestals.
void Treasure::SetWearTreasure(int32_t slotIndex, int32_t treasureIndex) {
    GameManager& gm = *GameManager::instance;
    gm.record().*kWearTreasure[slotIndex] = treasureIndex;
    (gm.*kSaveWearTreasure[slotIndex])();
}

// The number owned doubles as the treasure's level: it is shown after "Lv." and multiplies the
// bonus.
int32_t Treasure::OwnedCount(int32_t treasureIndex) const {
    return ValueAt(GameManager::instance->record().treasureList,
                   static_cast<size_t>(treasureIndex));
}

void Treasure::UpdateWearTreasureSlotBox() {
    const auto& rows = DataTableManager::instance->treasureDT;
    for (int32_t i = 0; i < kPedestals; ++i) {
        TreasureSlot& slot = *wearTreasureSlotList[static_cast<size_t>(i)];
        const int32_t t = GetWearTreasure(i);
        const bool shown = t >= 0 && static_cast<size_t>(t) < rows.size();
        slot.imgBox->SetActive(shown);
        slot.levelTxt->text.clear();
        // An empty pedestal keeps its former treasureIndex, so that field alone does not tell
        // whether something stands there; OnSlot asks the record instead.
        if (!shown) continue;
        slot.treasureIndex = t;
        slot.img->SetSprite(rows[static_cast<size_t>(t)].sprPath);
        slot.levelTxt->text = "Lv. " + std::to_string(OwnedCount(t));
    }
    GameManager::instance->UpdateLobbyTreasureImg();
}

// Refreshes the grid and adds up the bonuses in one pass. Each owned treasure counts, displayed or
// not, and equal stat names share a line: a value of 0.5 at level 3 and one of 1 at level 2 give
// 1.5 + 2 = 3.5.
void Treasure::UpdateTreasureSlotBox() {
    GameManager& gm = *GameManager::instance;
    const auto& rows = DataTableManager::instance->treasureDT;
    std::vector<std::pair<std::string, float>> sums;  // in order of first appearance
    for (TreasureSlot* slot : treasureSlotList) {
        const int32_t level = OwnedCount(slot->treasureIndex);
        slot->Setting(level);
        if (level <= 0) continue;
        const TreasureDT& row = rows[static_cast<size_t>(slot->treasureIndex)];
        const float bonus = row.statValue * static_cast<float>(level);
        // A linear search in a vector keeps the lines in table order, which a map sorted by name
        // would not.
        auto it = std::find_if(sums.begin(), sums.end(),
                               [&](const auto& s) { return s.first == row.statName; });
        if (it == sums.end())
            sums.emplace_back(row.statName, bonus);
        else
            it->second += bonus;
    }
    for (size_t k = 0; k < sums.size(); ++k)
        SetStatLine(
            k, gm.GetStatValueStr(sums[k].first, sums[k].second) + gm.GetStatName(sums[k].first));
    for (size_t k = sums.size(); k < statTxtList.size(); ++k)
        statTxtList[k]->node().SetActive(false);
}

// Lines are made on first use and then kept, so the list grows to the longest one shown so far.
// Reactivating is needed because an earlier refresh may have hidden the line.
void Treasure::SetStatLine(size_t k, const std::string& text) {
    while (statTxtList.size() <= k) {
        engine::Node& line = scene().Instantiate("Prefabs/TreasureStatSlot", statBox);
        line.name = "TreasureStatSlot" + std::to_string(statTxtList.size());
        statTxtList.push_back(line.GetComponent<ui::Text>());
    }
    statTxtList[k]->node().SetActive(true);
    statTxtList[k]->text = text;
}

// While a pedestal is being chosen, a tap on one places curTreasureIndex there, and a tap on a
// grid cell just ends the choice without changing the record. Otherwise the tap picks the treasure
// to show.
void Treasure::OnSlot(const TreasureSlot& slot) {
    if (isSelect) {
        UiLinks::PlayEffect(scene(), kSoundPlace);
        if (slot.slotIndex >= 0 && slot.slotIndex < kPedestals) {
            SetWearTreasure(slot.slotIndex, curTreasureIndex);
            UpdateWearTreasureSlotBox();
        }
        EnableSelectEffectBox(false);
        return;
    }
    // An empty pedestal holds no treasure to show.
    if (slot.slotIndex != TreasureSlot::kNoPedestal && GetWearTreasure(slot.slotIndex) < 0) return;
    UiLinks::PlayEffect(scene(), 0);
    curTreasureIndex = slot.treasureIndex;
    UpdateTreasureInfoBox();
}

void Treasure::UpdateTreasureInfoBox() {
    GameManager& gm = *GameManager::instance;
    const auto& rows = DataTableManager::instance->treasureDT;
    if (curTreasureIndex < 0 || static_cast<size_t>(curTreasureIndex) >= rows.size()) return;
    const TreasureDT& row = rows[static_cast<size_t>(curTreasureIndex)];
    infoBox->SetActive(true);
    // Searches the pedestals afresh on each opening and stops at the first match. curSlotIndex is
    // meaningful just while isWear is true; without a match it keeps its old value.
    isWear = false;
    for (int32_t i = 0; i < kPedestals && !isWear; ++i) {
        if (GetWearTreasure(i) != curTreasureIndex) continue;
        isWear = true;
        curSlotIndex = i;
    }
    const int32_t level = OwnedCount(curTreasureIndex);
    info_nameTxt->text = row.name;
    info_levelTxt->text = "Lv. " + std::to_string(level) + "/" + std::to_string(row.maxCount);
    info_statTxt->text =
        gm.GetStatValueStr(row.statName, row.statValue * static_cast<float>(level)) +
        gm.GetStatName(row.statName);
    info_btnTxt->text = isWear ? "해제" : "전시";
}

// Relies on isWear as found when the info box was filled. A treasure not on display merely starts
// the choice, and the record changes with the next tap in OnSlot; one on display is removed at
// once. Since a displayed treasure gets removal instead of a second placing, it does not end up on
// two pedestals.
void Treasure::Btn_WearTreasure() {
    infoBox->SetActive(false);
    if (!isWear) {
        UiLinks::PlayEffect(scene(), 0);
        EnableSelectEffectBox(true);
        return;
    }
    UiLinks::PlayEffect(scene(), kSoundRemove);
    SetWearTreasure(curSlotIndex, -1);
    UpdateWearTreasureSlotBox();
}

void Treasure::Btn_InfoCancel() {
    UiLinks::PlayEffect(scene(), 0);
    infoBox->SetActive(false);
}

// The flag and the highlights change together here, so the pedestals glow exactly while OnSlot
// would place a treasure.
void Treasure::EnableSelectEffectBox(bool isEnable) {
    isSelect = isEnable;
    for (engine::Node* effect : wearSelectEffectList) effect->SetActive(isEnable);
}

}  // namespace game
