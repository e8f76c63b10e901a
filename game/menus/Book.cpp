/*
 * Runs the collection menu, with tabs for boxes, weapons and jewels. Awake creates the slots once,
 * and each tab button then selects its panel and refreshes its slots from the player's record. Box
 * and weapon slots share one container, so each of those two refreshes hides the other's slots
 * before showing its own. They also share the bonus line, which the last refresh overwrites. The
 * refreshes here only read the record.
 */
#include "game/menus/Book.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/SafeIndex.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/menus/BookSlot.h"
#include "game/menus/JewelCountTxt.h"
#include "game/menus/JewelSlot.h"
#include "game/menus/WeaponBookSlot.h"
#include "game/ui/CanvasManager.h"

namespace game {

namespace {

// Indexed by book level: 27 entries serve levels 0 to 26, so level 0 needs 100 kills and level 26
// needs 31000.
constexpr int32_t kThresholds[] = {100,   500,   1000,  5000,  10000, 12000, 14000, 16000, 18000,
                                   20000, 21000, 22000, 23000, 24000, 25000, 25500, 26000, 26500,
                                   27000, 27500, 28000, 28500, 29000, 29500, 30000, 30500, 31000};
// Stands in for the kill goal from level 27 on.
constexpr int32_t kBeyondThresholds = 99'999'999;
// Both ends are included, which makes four weapon rows.
constexpr int32_t kCriticalKindsFrom = 30, kCriticalKindsTo = 33;

enum Tab : int32_t { BOX_BOOK = 0, WEAPON_BOOK = 1, JEWEL_BOOK = 2 };

}  // namespace

void Book::Awake() {
    // A second instance leaves before it builds slots or replaces the canvas's pointer to the
    // book.
    if (!RegisterSingleton()) return;
    blackColor = {0, 0, 0, 0.35f};
    BuildLayout();
    MakeSlotLists();
    selectItemSlotBox->SetActive(false);
    jewelInfoBox->SetActive(false);
    // The menu starts hidden, after its slots have been made.
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->book = this;
        canvas->SetWidgetToggle(EnumWidget::BOOK, node(), [this] { Btn_BoxBookBox(); });
    }
}

// GameManager and DataTableManager must exist before this runs, and the tables must be filled,
// because their lengths decide how many slots are made. Slots are appended in index order, so a
// slot's position in its list equals its row.
void Book::MakeSlotLists() {
    GameManager& gm = *GameManager::instance;
    const DataTableManager& tables = *DataTableManager::instance;
    const int32_t entries = gm.maxStage * 4;
    for (int32_t i = 0; i < entries; ++i) {
        engine::Node& cell = scene().Instantiate("Prefabs/BookSlot", bookContents);
        cell.name = "bookSlot[" + std::to_string(i) + "]";
        auto* slot = cell.GetComponent<BookSlot>();
        slot->bookIndex = i;
        // Box sprites count from 1 while slots count from 0, so slot 0 shows Box1. Weapon sprites
        // use the row number unchanged.
        slot->boxImg->SetSprite("Sprite/Box/Box" + std::to_string(i + 1));
        bookSlotList.push_back(slot);
    }
    for (size_t k = 0; k < tables.weaponDT.size(); ++k) {
        engine::Node& cell = scene().Instantiate("Prefabs/WeaponBookSlot", bookContents);
        cell.name = "weaponBookSlot[" + std::to_string(k) + "]";
        auto* slot = cell.GetComponent<WeaponBookSlot>();
        slot->weaponIndex = static_cast<int32_t>(k);
        slot->weaponImg->SetSprite("Sprite/Equip/Weapon" + std::to_string(k));
        weaponBookSlotList.push_back(slot);
    }
    for (size_t j = 0; j < tables.jewelDT.size(); ++j) {
        engine::Node& cell = scene().Instantiate("Prefabs/JewelSlot", jewelContents);
        cell.name = "jewelSlot[" + std::to_string(j) + "]";
        auto* slot = cell.GetComponent<JewelSlot>();
        slot->slotIndex = static_cast<int32_t>(j);
        slot->jewelImg->SetSprite(tables.jewelDT[j].imgPath);
        jewelSlotList.push_back(slot);
    }
    for (int32_t l = 0; l < gm.maxJewelLevel; ++l) {
        engine::Node& row = scene().Instantiate("Prefabs/JewelCountTxt", jewelCountContents);
        row.name = "jewelCountTxt[" + std::to_string(l) + "]";
        jewelInfo_slotList.push_back(row.GetComponent<JewelCountTxt>());
    }
    MakeSelectItemSlots();
}

int32_t Book::GetBookMaxCount(int32_t bookLevel) {
    // A negative level is treated as level 0, which also keeps the cast below from wrapping.
    if (bookLevel < 0) return kThresholds[0];
    const auto level = static_cast<size_t>(bookLevel);
    return level < std::size(kThresholds) ? kThresholds[level] : kBeyondThresholds;
}

// The reward is the same at every level, so the argument is ignored.
int32_t Book::GetBookReward(int32_t) {
    return kBookReward;
}

std::string Book::GetWeaponBookStatName(int32_t weaponIndex) {
    const bool isCritical = weaponIndex >= kCriticalKindsFrom && weaponIndex <= kCriticalKindsTo;
    return isCritical ? "critical" : "criticalDamage";
}

float Book::GetWeaponBookStatValue(int32_t weaponIndex) {
    // The value follows from the stat name, so both obey the same row range: row 31 gives 0.01
    // critical and row 5 gives 0.2 criticalDamage.
    return GetWeaponBookStatName(weaponIndex) == "critical" ? 0.01f : 0.2f;
}

// Plays the click, recolours the tab buttons and swaps panels, but fills no slots; the caller
// refreshes the contents afterwards. The chosen tab takes menuColorOff.
void Book::SelectTab(int32_t tab) {
    SoundManager::instance->PlayEffect(0);
    const CanvasManager* canvas = CanvasManager::instance;
    for (int32_t t = 0; t < kTabs; ++t)
        bookMenuBtnImg[t]->color = t == tab ? canvas->menuColorOff : canvas->menuColorOn;
    // Boxes and weapons both live in box1, so only the jewel tab switches to box2.
    box1->SetActive(tab != JEWEL_BOOK);
    box2->SetActive(tab == JEWEL_BOOK);
}

void Book::Btn_BoxBookBox() {
    SelectTab(BOX_BOOK);
    UpdateBookBox();
}

void Book::Btn_WeaponBookBox() {
    SelectTab(WEAPON_BOOK);
    UpdateWeaponBookBox();
}

void Book::Btn_JewelBox() {
    SelectTab(JEWEL_BOOK);
    UpdateJewelBox();
}

void Book::Btn_Cancel() {
    SoundManager::instance->PlayEffect(0);
    node().SetActive(false);
}

void Book::UpdateBookBox() {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    // Without this, weapon slots from the other tab would stay among the boxes.
    for (WeaponBookSlot* slot : weaponBookSlotList) slot->node().SetActive(false);
    int32_t levels = 0;
    for (BookSlot* slot : bookSlotList) {
        const auto i = static_cast<size_t>(slot->bookIndex);
        const int32_t count = ValueAt(record.boxKillCount, i);
        const int32_t level = ValueAt(record.boxKillLevel, i);
        // The goal comes from the stored level, not the capped one shown. At level 2 with 1200
        // kills the goal is 1000, the text reads "1000/1000" and the reward button is enabled.
        const int32_t threshold = GetBookMaxCount(level);
        const int32_t shownLevel = std::min(level, gm.maxBookLevel);
        const int32_t shownCount = std::min(count, threshold);
        slot->node().SetActive(true);
        slot->bookLevel = level;
        // A box stays darkened until it has a kill or a level.
        slot->boxImg->color =
            shownCount > 0 || shownLevel > 0 ? engine::colors::kWhite : blackColor;
        slot->levelTxt->text = std::to_string(shownLevel);
        slot->countTxt->text = level < gm.maxBookLevel
                                   ? std::to_string(shownCount) + "/" + std::to_string(threshold)
                                   : "-";
        slot->rewardCountTxt->text = std::to_string(GetBookReward(level));
        // At the top level the button stays off however many kills there are, matching the "-"
        // shown as the count.
        slot->rewardBtn->interactable = count >= threshold && level < gm.maxBookLevel;
        levels += shownLevel;
    }
    // Each shown level adds 0.01, so levels 3, 2 and 0 give 0.05. Levels above the cap add
    // nothing.
    addGoldTxt->text = gm.GetStatValueStr("addGold", static_cast<float>(levels) * 0.01f) +
                       gm.GetStatName("addGold");
}

void Book::UpdateWeaponBookBox() {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    for (BookSlot* slot : bookSlotList) slot->node().SetActive(false);
    int32_t criticalKinds = 0, damageKinds = 0;
    for (WeaponBookSlot* slot : weaponBookSlotList) {
        const int32_t level =
            ValueAt(record.weaponBookLevel, static_cast<size_t>(slot->weaponIndex));
        slot->node().SetActive(true);
        slot->weaponImg->color = level <= 0 ? blackColor : engine::colors::kWhite;
        slot->effectBox->SetActive(level > 0);
        // Only exactly 0 can be registered; a negative level looks unregistered but leaves the
        // button off.
        slot->registBtn->interactable = level == 0;
        // Unregistered kinds add nothing to the totals below.
        if (level <= 0) continue;
        (GetWeaponBookStatName(slot->weaponIndex) == "critical" ? criticalKinds : damageKinds) += 1;
    }
    // Five damage kinds and two critical kinds give 1.0 and 0.02. The factors repeat those in
    // GetWeaponBookStatValue, so the two places must change together.
    addGoldTxt->text =
        gm.GetStatValueStr("criticalDamage", static_cast<float>(damageKinds) * 0.2f) +
        gm.GetStatName("criticalDamage") + " / " +
        gm.GetStatValueStr("critical", static_cast<float>(criticalKinds) * 0.01f) +
        gm.GetStatName("critical");
}

}  // namespace game
