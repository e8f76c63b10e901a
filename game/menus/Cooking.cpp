/*
 * Runs the menu in which dishes are bought. Awake builds the window, makes a slot for each row of
 * the dish table and gives the canvas the refresh that goes with the menu. A tap on a slot's buy
 * button comes back to Purchase with the slot's index, which passes the checks, takes the price,
 * enters the dish in the player's record and then redraws. The record's cooking list is the shared
 * state: ownership is read from it anew at each refresh, so the record has to change before the
 * redraw.
 */
#include "game/menus/Cooking.h"

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/SafeIndex.h"
#include "game/data/DataTableManager.h"
#include "game/menus/CookingSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Payment.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr float kCellWidth = 480, kCellHeight = 104;
constexpr int32_t kSoundPurchase = 4;
constexpr size_t kDishNoFlowerPot = 22;

// Dishes the tutorial sells only from their own task on; buying one at its task completes it.
struct TutorialDish {
    int32_t cookingIndex;
    int32_t task;
};
constexpr std::array<TutorialDish, 3> kTutorialDishes = {{
    {0, Tutorial::EAT_COOKIE},
    {2, Tutorial::EAT_CRACKER},
    {3, Tutorial::EAT_SANDWICH},
}};

// Gives null for a dish the tutorial does not hold back, which callers take as no gate and no task
// to complete.
const TutorialDish* FindTutorialDish(int32_t cookingIndex) {
    for (const TutorialDish& dish : kTutorialDishes)
        if (dish.cookingIndex == cookingIndex) return &dish;
    return nullptr;
}

bool IsOwned(int32_t cookingIndex) {
    return Owns(GameManager::instance->record().cookingList, static_cast<size_t>(cookingIndex));
}
}  // namespace

void Cooking::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    MakeCookingSlotList();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->cooking = this;
        canvas->SetWidgetToggle(EnumWidget::COOKING, node(), [this] { UpdateCookingListBox(); });
    }
}

void Cooking::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    // Below the tutorial's task line, which stays on top of every menu.
    engine::Node& window = UiLayout::Window(root, "window", {20, 264, 500, 680});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 300, 44}, "<b>요리</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    cookingToggle = &ui::Make<ui::Toggle>(window, "cookingToggle", {270, 18, 150, 40});
    cookingToggle->label = "무한만";
    cookingToggle->Bind("Btn_Toggle", [this](bool) { Btn_Toggle(); });

    contents = &UiLayout::List(window, "contents", {10, 70, kCellWidth, 600}, 1,
                               {kCellWidth, kCellHeight}, {0, 6}, 0, "scroll");
}

// Row i becomes slot i and passes i to Init, so one number finds the table row, the slot and the
// entry in the cooking list.
void Cooking::MakeCookingSlotList() {
    const auto& rows = DataTableManager::instance->cookingDT;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node& node = scene().Instantiate("Prefabs/CookingSlot", contents);
        node.name = "CookingSlot" + std::to_string(i);
        auto* slot = node.GetComponent<CookingSlot>();
        slot->Init(static_cast<int32_t>(i), rows[i]);
        cookingSlotList.push_back(slot);
    }
}

void Cooking::UpdateCookingListBox() {
    const bool onlyUnlimited = cookingToggle->isOn();
    for (CookingSlot* slot : cookingSlotList) {
        // The badge doubles as the filter's flag: Init sets it from the row's isUnlimited, so
        // hiding it for looks would also drop the dish from the filtered list.
        const bool shown = !onlyUnlimited || slot->unlimitedImgBox->activeSelf();
        slot->node().SetActive(shown);
        if (!shown) continue;
        const bool owned = IsOwned(slot->cookingIndex);
        slot->purchaseBtnBox->SetActive(!owned);
        slot->lockBox->SetActive(owned);
    }
}

void Cooking::Btn_Toggle() {
    UiLinks::PlayEffect(scene(), 0);
    UpdateCookingListBox();
}

void Cooking::Btn_Cancel() {
    GameManager* gm = GameManager::instance;
    // The road block is shown on leaving for as long as dish 22 is not owned, so a purchase made
    // in this visit takes effect here.
    if (gm && gm->bottomRoadBlock) gm->bottomRoadBlock->SetActive(!IsOwned(kDishNoFlowerPot));
    UiLinks::PlayEffect(scene(), 0);
    node().SetActive(false);
}

bool Cooking::PassesTutorialGate(int32_t cookingIndex) const {
    const TutorialDish* dish = FindTutorialDish(cookingIndex);
    // A step equal to the dish's task passes as well: dish 2 is sold from EAT_CRACKER on, and
    // later steps keep it open.
    if (!dish || GameManager::instance->LoadTutorial() >= dish->task) return true;
    Message::instance->Setting("듀토리얼 중에 구매가 가능합니다", "확인", false);
    return false;
}

// Each check stands before the payment, so a refusal costs nothing; the index check comes first
// because the table and the list are read with that number.
void Cooking::Purchase(int32_t cookingIndex) {
    GameManager& gm = *GameManager::instance;
    if (cookingIndex < 0 ||
        static_cast<size_t>(cookingIndex) >= DataTableManager::instance->cookingDT.size())
        return;
    if (!gm.CheckInternet()) return;
    // A dish still held is not sold twice (its button is hidden; a late tap costs nothing).
    if (IsOwned(cookingIndex)) return;
    if (!PassesTutorialGate(cookingIndex)) return;
    const int32_t step = gm.LoadTutorial();
    const CookingDT& row = DataTableManager::instance->cookingDT[static_cast<size_t>(cookingIndex)];
    if (!Payment::Pay(row.isCoin, row.price)) return;
    // Only a purchase made exactly at the dish's task completes it; at a later step the dish is
    // bought without a TaskDone.
    if (const TutorialDish* dish = FindTutorialDish(cookingIndex); dish && step == dish->task)
        Tutorial::TaskDone(dish->task);
    UiLinks::PlayEffect(scene(), kSoundPurchase);
    gm.EatSoundDelay();
    gm.SaveCookingList(cookingIndex, true);
    // Only the bars are written singly; the whole record keeps what they bought.
    if (row.isCoin && FirebaseManager::instance) FirebaseManager::instance->SavePlayerDT();
    gm.player->Setting(false);
    UpdateCookingListBox();
    if (BottomState* bottom = BottomState::instance) {
        bottom->Init();
        bottom->UpdateBuffBox();
    }
}

}  // namespace game
