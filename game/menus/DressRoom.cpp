/*
 * Runs the costume menu: it lists the costumes of one category, lets the player pick one, and buys
 * or wears it. Awake builds the window and a slot for each table row, then hands Init to the
 * canvas. A tap goes from the slot to OnSlot, which stores curDressIndex; the wear and buy buttons
 * act on that number and check it again themselves. Ownership and the worn costumes live in the
 * player's record, and curCategoryIndex decides which slots are shown, so a change to either is
 * followed by UpdateDressSlotList.
 */
#include "game/menus/DressRoom.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/SafeIndex.h"
#include "game/data/DataTableManager.h"
#include "game/menus/DressSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Payment.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr float kCellWidth = 112, kCellHeight = 150;
constexpr engine::Color kTabTextColor{0.1f, 0.1f, 0.12f, 1};  // on the light tab colours
constexpr int32_t kSoundWear = 2;
constexpr int32_t kSoundPurchase = 4;
constexpr std::array<const char*, DressRoom::kCategories> kCategoryNames = {"모자", "옷"};

const std::vector<DressDT>& Rows() {
    return DataTableManager::instance->dressDT;
}

bool IsOwned(int32_t dressIndex) {
    return Owns(GameManager::instance->record().dressList, static_cast<size_t>(dressIndex));
}

// Negative numbers are ruled out before the cast, which would turn them into huge ones.
bool IsRow(int32_t dressIndex) {
    return dressIndex >= 0 && static_cast<size_t>(dressIndex) < Rows().size();
}
}  // namespace

void DressRoom::Awake() {
    if (!RegisterSingleton()) return;
    BuildLayout();
    MakeDressSlotList();
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->dressRoom = this;
        canvas->SetWidgetToggle(EnumWidget::DRESSROOM, node(), [this] { Init(); });
    }
}

void DressRoom::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    // Below the tutorial's task line, which stays on top of every menu.
    engine::Node& window = UiLayout::Window(root, "window", {20, 264, 500, 680});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 300, 44}, "<b>드레스룸</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    for (int32_t i = 0; i < kCategories; ++i) {
        const std::string name = "Btn_Category" + std::to_string(i);
        auto& btn = ui::MakeButton(window, name, {20 + static_cast<float>(i) * 150, 70, 140, 50},
                                   kCategoryNames[static_cast<size_t>(i)]);
        // i is captured by value, so each tab keeps its own number after the loop.
        btn.Bind("Btn_Category", [this, i] { Btn_Category(i); }, {std::to_string(i)});
        categoryBtnImg[static_cast<size_t>(i)] = btn.node().GetComponent<ui::Image>();
        btn.node().Find("Text")->GetComponent<ui::Text>()->color = kTabTextColor;
    }
    skinStatTxt1 = &ui::Make<ui::Text>(window, "skinStatTxt1", {330, 66, 160, 28}, "", 20);
    skinStatTxt2 = &ui::Make<ui::Text>(window, "skinStatTxt2", {330, 94, 160, 28}, "", 18);

    // Four cells of 112 and three gaps of 8 make 472, within the width of 480.
    contents = &UiLayout::List(window, "contents", {10, 130, 480, 470}, 4,
                               {kCellWidth, kCellHeight}, {8, 8}, 0, "scroll");

    wearBtnBox = &ui::MakeNode(window, "wearBtnBox", {170, 608, 160, 64});
    ui::MakeButton(*wearBtnBox, "Btn_Wear", {0, 0, 160, 64}, "착용").Bind("Btn_Wear", [this] {
        Btn_Wear();
    });
    // Takes the same place as the wear button; UpdateBtnBox shows one of the two and hides the
    // other.
    purchaseBtnBox = &ui::MakeNode(window, "purchaseBtnBox", {170, 608, 160, 64});
    ui::MakeButton(*purchaseBtnBox, "Btn_Purchase", {0, 0, 160, 64}, "구매")
        .Bind("Btn_Purchase", [this] { Btn_Purchase(); });
}

void DressRoom::MakeDressSlotList() {
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node& node = scene().Instantiate("Prefabs/DressSlot", contents);
        node.name = "DressSlot" + std::to_string(i);
        auto* slot = node.GetComponent<DressSlot>();
        slot->Init(static_cast<int32_t>(i), rows[i]);
        dressSlotList.push_back(slot);
    }
}

// curDressIndex keeps its value from the last visit, but with both buttons hidden it can't be used
// until OnSlot sets it anew.
void DressRoom::Init() {
    curCategoryIndex = 0;
    UpdateCategoryBox();
    UpdateDressSlotList();
    wearBtnBox->SetActive(false);
    purchaseBtnBox->SetActive(false);
    EnableSlotSelectImg(false);
}

void DressRoom::UpdateCategoryBox() {
    const CanvasManager* canvas = CanvasManager::instance;
    for (int32_t i = 0; i < kCategories; ++i) {
        ui::Image* img = categoryBtnImg[static_cast<size_t>(i)];
        if (canvas) img->color = i == curCategoryIndex ? canvas->menuColorOn : canvas->menuColorOff;
    }
}

// One pass does two jobs: it refreshes the slots of the current category and counts the owned
// costumes across all rows.
void DressRoom::UpdateDressSlotList() {
    GameManager& gm = *GameManager::instance;
    const std::vector<int32_t>& worn = gm.record().wearDressList;
    // -1 matches no slot, so a record without an entry for this category shows nothing as worn.
    const int32_t wornHere = static_cast<size_t>(curCategoryIndex) < worn.size()
                                 ? worn[static_cast<size_t>(curCategoryIndex)]
                                 : -1;
    int32_t count = 0;
    for (DressSlot* slot : dressSlotList) {
        const int32_t r = slot->dressIndex;
        const bool owned = IsOwned(r);
        // Counted before the other categories' slots are skipped; otherwise the total would change
        // with the tab.
        if (owned) ++count;
        const bool shown = Rows()[static_cast<size_t>(r)].categoryIndex == curCategoryIndex;
        slot->node().SetActive(shown);
        if (!shown) continue;
        slot->lockBox->SetActive(owned);
        slot->priceBox->SetActive(!owned);
        slot->wearBox->SetActive(r == wornHere);
    }
    skinStatTxt1->text = "보유 스킨 " + std::to_string(count);
    // The bonus grows by 0.05 for each owned costume, so 3 of them give 0.15 to format.
    skinStatTxt2->text =
        gm.GetStatValueStr("addGold", static_cast<float>(count) * kGoldPerCostume) +
        gm.GetStatName("addGold");
}

// Choosing changes nothing in the record; it sets the number that the buttons work on, and has to
// do so before UpdateBtnBox reads it.
void DressRoom::OnSlot(int32_t dressIndex) {
    UiLinks::PlayEffect(scene(), 0);
    curDressIndex = dressIndex;
    UpdateBtnBox();
    for (DressSlot* slot : dressSlotList)
        slot->selectBox->SetActive(slot->dressIndex == dressIndex);
}

void DressRoom::UpdateBtnBox() {
    const bool owned = IsOwned(curDressIndex);
    wearBtnBox->SetActive(owned);
    purchaseBtnBox->SetActive(!owned);
}

void DressRoom::EnableSlotSelectImg(bool isEnable) {
    for (DressSlot* slot : dressSlotList) slot->selectBox->SetActive(isEnable);
}

// The choice is dropped along with the tab, as the chosen slot may now be hidden and the buttons
// would act on a costume out of sight.
void DressRoom::Btn_Category(int32_t categoryIndex) {
    UiLinks::PlayEffect(scene(), 0);
    if (categoryIndex < 0 || categoryIndex >= kCategories) return;
    curCategoryIndex = categoryIndex;
    UpdateCategoryBox();
    UpdateDressSlotList();
    EnableSlotSelectImg(false);
    wearBtnBox->SetActive(false);
    purchaseBtnBox->SetActive(false);
}

void DressRoom::Btn_Wear() {
    UiLinks::PlayEffect(scene(), kSoundWear);
    // Only an owned costume is worn (its button shows for no other).
    if (!IsRow(curDressIndex) || !IsOwned(curDressIndex)) return;
    GameManager& gm = *GameManager::instance;
    std::vector<int32_t>& worn = gm.record().wearDressList;
    const auto category =
        static_cast<size_t>(Rows()[static_cast<size_t>(curDressIndex)].categoryIndex);
    // The list is indexed by category and grows on demand: an empty one becomes two long when
    // category 1 is worn first, with 0 in the entry before it.
    if (category >= worn.size()) worn.resize(category + 1, 0);
    worn[category] = curDressIndex;
    gm.SaveWearDressList();
    // Reads the worn list again, so the mark moves from the old slot to the new one.
    UpdateDressSlotList();
    gm.player->Setting(false);
    if (gm.LoadTutorial() == Tutorial::WEAR_DRESS) Tutorial::TaskDone(Tutorial::WEAR_DRESS);
}

// The checks come before the payment, and the costume is entered in the record only once Pay has
// succeeded. Buying doesn't wear it.
void DressRoom::Btn_Purchase() {
    GameManager& gm = *GameManager::instance;
    if (!IsRow(curDressIndex) || IsOwned(curDressIndex)) return;
    if (!gm.CheckInternet()) return;
    const DressDT& row = Rows()[static_cast<size_t>(curDressIndex)];
    if (!Payment::Pay(row.isCoin, row.price)) return;
    UiLinks::PlayEffect(scene(), kSoundPurchase);
    gm.SaveDressList(curDressIndex, true);
    // Only the bars are written singly; the whole record keeps what they bought.
    if (row.isCoin && FirebaseManager::instance) FirebaseManager::instance->SavePlayerDT();
    // The new costume's extra gold counts from now, not from the next area.
    gm.player->Setting(false);
    UpdateDressSlotList();
    // The bought costume is still chosen, so this swaps the buy button for the wear button.
    UpdateBtnBox();
}

void DressRoom::Btn_Cancel() {
    UiLinks::PlayEffect(scene(), 0);
    node().SetActive(false);
}

}  // namespace game
