/*
 * Builds the bag menu in code and runs its equipment side: showing, sorting, wearing, locking and
 * selling. Awake lays the nodes out once and gives CanvasManager a toggle that runs Init, which
 * refills the cells from the player's record. A tap on a cell sets curIndex, and wearing, locking
 * and selling one item act on that position in the list curItem picks. Handlers that change
 * equipment check that their box is on the screen, edit the codes, save the list and refill the
 * cells. A sale takes steps: Btn_SellBox stores what is to be sold, UpdateSellBox shows the
 * proceeds, and Btn_Sell works them out anew and removes the entries.
 */
#include "game/menus/Inventory.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Player.h"
#include "game/core/GameManager.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/data/EtcDT.h"
#include "game/menus/ItemColors.h"
#include "game/menus/ItemInfoBox.h"
#include "game/menus/ItemSlot.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

namespace ui = engine::ui;

// Btn_SellBox refuses while LoadTutorial() is below this value.
constexpr int32_t kSellFromTutorial = 1;
// Strictly above: each sold item of grade 5 or 6 adds one red stone, one of grade 4 adds none.
constexpr int32_t kRedStoneAboveGrade = 4;
// Six cells and the five gaps between them take 6 * 76 + 5 * 6 = 486 of the list's 512 units of
// width.
constexpr int32_t kColumns = 6;
constexpr float kCell = 76;
constexpr float kGap = 6;
constexpr const char* kRedStone = "Etc1";
// In the order of the EnumItem values, because Init matches a tab to curItem by its position.
const char* const kTabNames[] = {"무기", "목걸이", "재료"};

// Dereferences the instance unchecked, so GameManager must exist before this menu wakes.
// CanvasManager, by contrast, is tested wherever it is used here.
GameManager& Gm() {
    return *GameManager::instance;
}

// Hands out a reference, so edits made through it change the live record. They reach the store
// only when the matching save function is called.
PlayerDT& Record() {
    return Gm().record();
}

// A labelled button that runs `fn`, named after its handler.
ui::Button& Button(engine::Node& parent, const std::string& handler, engine::RectF rect,
                   const std::string& label, std::function<void()> fn,
                   std::vector<std::string> args = {}) {
    // The handler text serves twice, as the node's name and as the name it is bound under. Callers
    // that need the two to differ overwrite button.handler afterwards.
    ui::Button& button = ui::MakeButton(parent, handler, rect, label);
    button.Bind(handler, std::move(fn), std::move(args));
    return button;
}

// A handler acts only while the box that holds its button is on the screen.
bool Shown(const engine::Node* box) {
    // Tests the whole chain of parents, so a box that is itself active but sits in a closed menu
    // counts as hidden. Null counts as hidden too.
    return box && box->activeInHierarchy();
}

// Sale prices are never negative; a sum past the largest gold is held there.
int64_t AddCapped(int64_t a, int64_t b) {
    // Comparing with max - b keeps the test itself from overflowing, which holds only while b is
    // not negative.
    return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max()
                                                       : a + b;
}

}  // namespace

// Runs the one-time setup. The layout must come before GrowSlots, which puts its cells under
// slotContent_, and the menu hides itself last, once it is all built and registered.
void Inventory::Awake() {
    // A second instance stops here, before it builds anything or replaces the pointer held by the
    // canvas.
    if (!RegisterSingleton()) return;
    curItem = EnumItem::WEAPON;
    MakeLayout();
    GrowSlots(static_cast<size_t>(Gm().maxInven));
    waffleMsg = {"냠냠냠..",   "냠냠쩝쩝..",     "먹었지만 반응이 없다..", "달고 맛있군!",
                 "배부르다..", "와그작 와그작!", "더 먹고 싶다.."};
    sellBox->SetActive(false);
    autoSellBox->SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->inventory = this;
        // Init runs through this callback, so the view is rebuilt from the record and needs no
        // updating while the menu is closed.
        canvas->SetWidgetToggle(EnumWidget::INVENTORY, node(), [this] { Init(); });
    }
    node().SetActive(false);
}

void Inventory::OnDisable() {
    // Closed while a waffle is being eaten: the piece is gone, so its prize is drawn now.
    if (wafflePending_) UseEtc16_();
}

// --- Layout.

void Inventory::MakeLayout() {
    // Creates the parts in a fixed order and keeps pointers to those that change later. The other
    // methods use these pointers without null checks, so a part dropped here must be dropped there
    // as well.
    UiLayout::Backdrop(node());
    engine::Node& window = UiLayout::Window(node(), "window", {10, 40, 520, 890});
    ui::Make<ui::Text>(window, "titleTxt", {20, 10, 300, 44}, "<b>가방</b>", 30,
                       engine::TextAlign::Left);
    UiLayout::CloseButton(window, "Btn_Close").Bind("EnableWidget", [this] { EnableWidget(); });

    weaponTopBox =
        &ui::MakeNode(window, "weaponTopBox", {10, 78, ItemInfoBox::kWidth, ItemInfoBox::kHeight});
    engine::Node& worn = ui::MakeFill(*weaponTopBox, "wearItemInfoBox");
    BuildItemInfoBox(worn);
    wearItemInfoBox = worn.GetComponent<ItemInfoBox>();
    ui::Make<ui::Text>(*weaponTopBox, "wearTxt", {ItemInfoBox::kWidth - 90, 8, 80, 26}, "착용 중",
                       18);

    // Takes the same rectangle as weaponTopBox and is made after it, so the details of a tapped
    // item appear in the place of the worn item's.
    engine::Node& cur =
        ui::MakeNode(window, "curItemInfoBox", {10, 78, ItemInfoBox::kWidth, ItemInfoBox::kHeight});
    BuildItemInfoBox(cur);
    curItemInfoBox = cur.GetComponent<ItemInfoBox>();

    MakeTabs(window);
    MakeSlotList(window);
    MakeButtons(window);
    MakeSellBox();
    MakeAutoSellBox();
}

void Inventory::MakeTabs(engine::Node& window) {
    struct Tab {
        const char* handler;
        void (Inventory::*fn)();
    };
    // The order must follow the EnumItem values: Init compares the index in categoryImg with
    // curItem cast to a number.
    const Tab tabs[] = {{"Btn_WeaponCategory", &Inventory::Btn_WeaponCategory},
                        {"Btn_NecklaceCategory", &Inventory::Btn_NecklaceCategory},
                        {"Btn_EtcCategory", &Inventory::Btn_EtcCategory}};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        auto& button =
            ui::MakeButton(window, tabs[i].handler,
                           {10 + 168.0f * static_cast<float>(i), 384, 160, 44}, kTabNames[i]);
        // The member pointer is copied into the lambda, since the tabs array is gone once this
        // method returns.
        button.Bind(tabs[i].handler, [this, fn = tabs[i].fn] { (this->*fn)(); });
        // The picture sits on the button's own node and the label on its child "Text"; Init
        // colours the two separately.
        categoryImg[i] = button.node().GetComponent<ui::Image>();
        categoryTxt[i] = button.node().Find("Text")->GetComponent<ui::Text>();
    }
    weaponCountTxt = &ui::Make<ui::Text>(window, "weaponCountTxt", {10, 434, 60, 36}, "", 22,
                                         engine::TextAlign::Right);
    maxInvenCountTxt = &ui::Make<ui::Text>(window, "maxInvenCountTxt", {70, 434, 70, 36}, "", 22,
                                           engine::TextAlign::Left);
    // Btn_Sort, Btn_AllSellBox and Btn_AutoSellBox keep their button's node, both to show or hide
    // it by tab and to test it with Shown.
    sortBtn =
        &Button(window, "Btn_Sort", {150, 432, 110, 40}, "정렬", [this] { Btn_Sort(); }).node();
    otherSellBtn = &Button(window, "Btn_AllSellBox", {270, 432, 110, 40}, "일괄 판매", [this] {
                        Btn_AllSellBox();
                    }).node();
    autoSellBtn = &Button(window, "Btn_AutoSellBox", {390, 432, 120, 40}, "자동 판매", [this] {
                       Btn_AutoSellBox();
                   }).node();
}

void Inventory::MakeSlotList(engine::Node& window) {
    slotContent_ = &UiLayout::List(window, "slotContent", {4, 478, 512, 330}, kColumns,
                                   {kCell, kCell}, {kGap, kGap}, 10, "slotScroll");
}

void Inventory::MakeButtons(engine::Node& window) {
    // weaponBtnBox and etcBtnBox share one rectangle. SelectSlot shows the one that fits the tab,
    // and HideSelection hides both.
    weaponBtnBox = &ui::MakeNode(window, "weaponBtnBox", {10, 816, 500, 64});
    Button(*weaponBtnBox, "Btn_WearEquip", {0, 0, 160, 60}, "착용", [this] { Btn_WearEquip(); });
    Button(*weaponBtnBox, "Btn_LockEquip", {170, 0, 160, 60}, "잠금", [this] { Btn_LockEquip(); });
    Button(*weaponBtnBox, "Btn_SellBox", {340, 0, 160, 60}, "판매", [this] { Btn_SellBox(0); },
           {"0"});
    etcBtnBox = &ui::MakeNode(window, "etcBtnBox", {10, 816, 500, 64});
    Button(*etcBtnBox, "Btn_UseEtc", {170, 0, 160, 60}, "사용", [this] { Btn_UseEtc(); });

    // Everything up to a grade, one button a grade, above the list.
    allSellBtnBox = &ui::MakeNode(window, "allSellBtnBox", {10, 700, 500, 110});
    allSellBtnBox->AddComponent<ui::Panel>(engine::Color{0.05f, 0.05f, 0.08f, 1});
    // Three buttons to a row. Grade 3 gives i = 2, so x = 8 + 2 * 164 = 336 in the upper row;
    // grade 4 gives i = 3, less 3 for the second row, so x = 8 and y = 58.
    for (int32_t grade = 1; grade <= kGrades; ++grade) {
        const auto i = static_cast<float>(grade - 1);
        auto& button = Button(
            *allSellBtnBox, UiLayout::Indexed("Btn_SellBox", static_cast<size_t>(grade)),
            {8 + (i - 3 * static_cast<float>(grade > 3)) * 164, grade > 3 ? 58.0f : 6.0f, 156, 46},
            Gm().GetGradeName(grade) + " 이하", [this, grade] { Btn_SellBox(grade); },
            {std::to_string(grade)});
        // The nodes need distinct names, but the six buttons share one handler and differ only in
        // the grade passed as argument.
        button.handler = "Btn_SellBox";
        button.node().Find("Text")->GetComponent<ui::Text>()->color = ItemColors::Grade(grade);
    }
}

void Inventory::MakeSellBox() {
    engine::Node& box = ui::MakeFill(node(), "sellBox");
    UiLayout::Backdrop(box);
    engine::Node& window = UiLayout::Window(box, "window", {40, 240, 460, 480});
    ui::Make<ui::Text>(window, "titleTxt", {20, 12, 420, 40}, "<b>판매</b>", 28);
    // Under the title bar, not across its edge.
    noticeBox = &ui::MakeNode(window, "noticeBox", {20, 82, 420, 28});
    ui::Make<ui::Text>(*noticeBox, "noticeTxt", {0, 0, 420, 28},
                       "착용, 잠금 장비는 판매되지 않습니다", 18)
        .color = engine::Color{1, 0.85f, 0.3f, 1};
    engine::Node& list = ui::MakeNode(window, "sellListBox", {20, 114, 420, 150});
    // Index i stands for grade i + 1, three cells to a row: i = 4 is grade 5, in the second column
    // of the second row at x = 140, y = 74.
    for (size_t i = 0; i < kGrades; ++i) {
        const float x = static_cast<float>(i % 3) * 140, y = static_cast<float>(i / 3) * 74;
        engine::Node& cell =
            ui::MakeNode(list, UiLayout::Indexed("sellGradeBox", i), {x, y, 130, 68});
        ui::Make<ui::Image>(cell, "gradeImg", {0, 4, 60, 60}, "",
                            ItemColors::Grade(static_cast<int32_t>(i) + 1));
        sellGradeCountTxt[i] =
            &ui::Make<ui::Text>(cell, "countTxt", {64, 4, 66, 60}, "", 24, engine::TextAlign::Left);
        sellGradeBox[i] = &cell;
    }
    engine::Node& price = ui::MakeNode(window, "sellPriceBox", {20, 268, 420, 110});
    ui::Make<ui::Image>(price, "goldImg", {0, 6, 40, 40}, "Sprite/UI/Gold");
    sellGoldTxt =
        &ui::Make<ui::Text>(price, "goldTxt", {50, 6, 370, 40}, "", 26, engine::TextAlign::Left);
    sellGoldTxt->color = engine::Color{1, 0.85f, 0, 1};
    sellRedStoneBox = &ui::MakeNode(price, "redStoneBox", {0, 56, 420, 44});
    ui::Make<ui::Image>(*sellRedStoneBox, "redStoneImg", {0, 2, 40, 40}, "Sprite/Etc/Etc1");
    sellRedStoneTxt = &ui::Make<ui::Text>(*sellRedStoneBox, "redStoneTxt", {50, 2, 370, 40}, "", 26,
                                          engine::TextAlign::Left);
    auto& cancel = Button(window, "Btn_CancelSellBox", {30, 396, 190, 62}, "취소",
                          [this] { EnableSellBox(false); }, {"false"});
    // The node keeps its own name while the handler is the general EnableSellBox with "false". The
    // back key takes the same way out, and nothing is sold.
    cancel.handler = "EnableSellBox";
    cancel.backKey = true;
    Button(window, "Btn_Sell", {240, 396, 190, 62}, "판매", [this] { Btn_Sell(); });
    sellBox = &box;
}

void Inventory::MakeAutoSellBox() {
    engine::Node& box = ui::MakeFill(node(), "autoSellBox");
    UiLayout::Backdrop(box);
    engine::Node& window = UiLayout::Window(box, "window", {40, 330, 460, 300});
    ui::Make<ui::Text>(window, "titleTxt", {20, 12, 420, 40}, "<b>자동 판매</b>", 28);
    autoSellSlider = &ui::Make<ui::Slider>(window, "autoSellSlider", {40, 80, 380, 50});
    // Position 0 turns the automatic sale off; 1 to kGrades is the highest grade that is sold.
    // Whole steps let the value be cast to a grade without loss.
    autoSellSlider->minValue = 0;
    autoSellSlider->maxValue = kGrades;
    autoSellSlider->wholeNumbers = true;
    autoSellSlider->Bind("UpdateAutoSellBox", [this](float) { UpdateAutoSellBox(); });
    autoSellNoticeTxt =
        &ui::Make<ui::Text>(window, "autoSellNoticeTxt", {20, 140, 420, 60}, "", 22);
    // Its one button closes it, so the back key does the same.
    Button(window, "Btn_CancelAutoSellBox", {135, 216, 190, 62}, "확인", [this] {
        Btn_CancelAutoSellBox();
    }).backKey = true;
    autoSellBox = &box;
}

void Inventory::GrowSlots(size_t count) {
    // Only ever adds cells. Those a shorter list leaves over are hidden and used again, so a
    // cell's position stays equal to its index, which SelectSlot takes as the position in the
    // record's list.
    while (itemSlotList.size() < count) {
        engine::Node& cell = scene().Instantiate("Prefabs/ItemSlot", slotContent_);
        const size_t i = itemSlotList.size();
        cell.name = UiLayout::Indexed("itemSlotList", i);
        auto* slot = cell.GetComponent<ItemSlot>();
        slot->index = static_cast<int32_t>(i);
        slot->btn->arguments = {std::to_string(i)};
        slot->onTap = [this](ItemSlot& s) { SelectSlot(s); };
        // Starts hidden; FillSlotList shows the cell once there is an entry for it.
        cell.SetActive(false);
        itemSlotList.push_back(slot);
    }
}

// --- Opening and tabs.

void Inventory::EnableWidget() {
    // Goes through CanvasManager rather than switching the node directly, so the toggle registered
    // in Awake is used. Without a canvas nothing happens.
    if (CanvasManager::instance) CanvasManager::instance->EnableWidget(EnumWidget::INVENTORY);
}

void Inventory::Btn_WeaponCategory() {
    UiLinks::PlayEffect(scene(), 0);
    // The tab must be set before Init, which derives the list, the visible buttons and the tab
    // colours from it.
    curItem = EnumItem::WEAPON;
    Init();
}

void Inventory::Btn_NecklaceCategory() {
    UiLinks::PlayEffect(scene(), 0);
    curItem = EnumItem::NECKLACE;
    Init();
}

void Inventory::Btn_EtcCategory() {
    UiLinks::PlayEffect(scene(), 0);
    curItem = EnumItem::ETC;
    Init();
}

void Inventory::Init() {
    GameManager& gm = Gm();
    // Refreshes maxInven before it is read for the number of cells and, through FillSlots, for the
    // count text.
    gm.UpdateMaxInven();
    GrowSlots(static_cast<size_t>(gm.maxInven));
    const bool equip = curItem != EnumItem::ETC;
    weaponTopBox->SetActive(equip);
    if (equip) ShowWornBox();
    weaponCountTxt->node().SetActive(equip);
    maxInvenCountTxt->node().SetActive(equip);
    otherSellBtn->SetActive(equip);
    // Necklaces can be sold in bulk but have no automatic sale, so this button is tied to the
    // weapon tab alone.
    autoSellBtn->SetActive(curItem == EnumItem::WEAPON);
    FillSlots();
    const auto open = static_cast<size_t>(curItem);
    const CanvasManager* canvas = CanvasManager::instance;
    const engine::Color on = canvas ? canvas->menuColorOn : engine::Color{1, 1, 1, 0.392f};
    const engine::Color off = canvas ? canvas->menuColorOff : engine::Color{1, 1, 1, 0.852f};
    for (size_t i = 0; i < categoryImg.size(); ++i) {
        // Picture and text take opposite colours, so the open tab's label stands out from its own
        // background.
        categoryImg[i]->color = i == open ? on : off;
        categoryTxt[i]->color = i == open ? off : on;
    }
    // Positions from the former tab mean nothing in the new list. curIndex itself is kept, but the
    // buttons that act on it are hidden until the next tap.
    HideSelection();
    allSellBtnBox->SetActive(false);
}

void Inventory::ShowWornBox() {
    GameManager& gm = Gm();
    // Runs only for the two equipment tabs, so the else branch means necklaces. With nothing worn,
    // the box is hidden and keeps its old contents.
    if (curItem == EnumItem::WEAPON) {
        auto worn = gm.GetWearWeapon();
        wearItemInfoBox->node().SetActive(worn.has_value());
        if (worn) wearItemInfoBox->WeaponSetting(*worn);
    } else {
        auto worn = gm.GetWearNecklace();
        wearItemInfoBox->node().SetActive(worn.has_value());
        if (worn) wearItemInfoBox->NecklaceSetting(*worn);
    }
}

void Inventory::FillSlots() {
    switch (curItem) {
        case EnumItem::WEAPON:
            UpdateWeaponSlotList();
            break;
        case EnumItem::NECKLACE:
            UpdateNecklaceSlotList();
            break;
        default:
            UdpateEtcSlotList();
            break;
    }
}

void Inventory::UpdateWeaponSlotList() {
    FillSlotList(Record().weaponList,
                 [](const std::string& code) { return Gm().ConvertWeapon(code); });
    ShowEquipCount(Record().weaponList.size());
}

void Inventory::UpdateNecklaceSlotList() {
    FillSlotList(Record().necklaceList,
                 [](const std::string& code) { return Gm().ConvertNecklace(code); });
    ShowEquipCount(Record().necklaceList.size());
}

void Inventory::UdpateEtcSlotList() {
    FillSlotList(Record().etcList, [](const std::string& code) { return Gm().ConvertEtc(code); });
}

// A template because each tab decodes its codes into a different type.
template <class Decode>
void Inventory::FillSlotList(const std::vector<std::string>& list, Decode decode) {
    // A list may hold more entries than maxInven, so the cells grow to the list and no entry is
    // left without one.
    GrowSlots(list.size());
    for (size_t i = 0; i < itemSlotList.size(); ++i) {
        // With 3 entries and 50 cells, cells 0 to 2 are shown and filled and 3 to 49 are hidden.
        itemSlotList[i]->node().SetActive(i < list.size());
        if (i < list.size()) itemSlotList[i]->Setting(decode(list[i]), true);
    }
}

void Inventory::ShowEquipCount(size_t count) {
    weaponCountTxt->text = std::to_string(count);
    maxInvenCountTxt->text = "/" + std::to_string(Gm().maxInven);
}

// --- Selection.

void Inventory::SelectSlot(ItemSlot& slot) {
    // Stored first, because IsSelectionValid reads curIndex and not an argument.
    curIndex = slot.index;
    if (!IsSelectionValid()) return;
    // Materials need a branch of their own, as EquipList knows only weapons and necklaces.
    const std::string& code = curItem == EnumItem::ETC
                                  ? Record().etcList[static_cast<size_t>(curIndex)]
                                  : EquipList()[static_cast<size_t>(curIndex)];
    if (curItem == EnumItem::ETC) {
        curItemInfoBox->EtcSetting(Gm().ConvertEtc(code));
        etcBtnBox->SetActive(true);
    } else {
        if (curItem == EnumItem::WEAPON)
            curItemInfoBox->WeaponSetting(Gm().ConvertWeapon(code));
        else
            curItemInfoBox->NecklaceSetting(Gm().ConvertNecklace(code));
        weaponBtnBox->SetActive(true);
        // Picking a single item closes the choice of grades, so only one way of selling is on
        // offer at a time.
        allSellBtnBox->SetActive(false);
    }
    curItemInfoBox->node().SetActive(true);
    // Compares addresses, so exactly the tapped cell keeps its frame and the former one loses it.
    for (ItemSlot* s : itemSlotList) s->selectImg->SetActive(s == &slot);
}

void Inventory::HideSelection() {
    curItemInfoBox->node().SetActive(false);
    for (ItemSlot* s : itemSlotList) s->selectImg->SetActive(false);
    weaponBtnBox->SetActive(false);
    etcBtnBox->SetActive(false);
}

bool Inventory::IsSelectionValid() const {
    const PlayerDT& r = GameManager::instance->record();
    const auto& list = curItem == EnumItem::WEAPON     ? r.weaponList
                       : curItem == EnumItem::NECKLACE ? r.necklaceList
                                                       : r.etcList;
    // The sign is tested before the cast, which would turn -1 into a huge number. An empty list
    // fails for every index, also for the initial curIndex of 0.
    return curIndex >= 0 && static_cast<size_t>(curIndex) < list.size();
}

std::vector<std::string>& Inventory::EquipList() {
    // Returns the weapon list on the material tab too, so handlers that change the list must rule
    // out EnumItem::ETC first.
    return curItem == EnumItem::NECKLACE ? Record().necklaceList : Record().weaponList;
}

void Inventory::SaveEquipList() {
    if (curItem == EnumItem::NECKLACE)
        Gm().SaveNecklaceList();
    else
        Gm().SaveWeaponList();
}

// --- Sorting, wearing, locking.

void Inventory::Btn_Sort() {
    if (!Shown(sortBtn)) return;
    UiLinks::PlayEffect(scene(), 0);
    GameManager& gm = Gm();
    if (curItem == EnumItem::ETC) {
        auto& list = Record().etcList;
        // Highest grade first. The stable sort keeps materials of equal grade in their present
        // order, so pressing the button again changes nothing.
        std::stable_sort(list.begin(), list.end(),
                         [&gm](const std::string& a, const std::string& b) {
                             return ItemColors::EtcRow(gm.GetEtcIndex(a)).grade >
                                    ItemColors::EtcRow(gm.GetEtcIndex(b)).grade;
                         });
        // Saved at once, so the store never holds another order than the bag shows.
        gm.SaveEtcList();
    } else {
        auto& list = EquipList();
        // The worn item is taken out, the rest sorted by falling grade, and the worn one put in
        // front. A worn grade 2 among grades 3, 6 and 3 gives 2, 6, 3, 3, with the two 3s in their
        // old order.
        auto worn = std::find_if(list.begin(), list.end(),
                                 [&gm](const std::string& c) { return gm.GetWeaponIsWear(c); });
        std::optional<std::string> first;
        if (worn != list.end()) {
            // Copied before the erase, which makes the iterator invalid.
            first = *worn;
            list.erase(worn);
        }
        std::stable_sort(list.begin(), list.end(),
                         [&gm](const std::string& a, const std::string& b) {
                             return gm.GetWeaponGrade(a) > gm.GetWeaponGrade(b);
                         });
        if (first) list.insert(list.begin(), *first);
        SaveEquipList();
    }
    // curIndex may now point at a different item, so the selection is dropped rather than left on
    // the wrong one.
    HideSelection();
    FillSlots();
}

void Inventory::Btn_WearEquip() {
    GameManager& gm = Gm();
    if (curItem == EnumItem::ETC) {
        gm.player->Setting(false);
        return;
    }
    if (!Shown(weaponBtnBox) || !IsSelectionValid()) return;
    auto& list = EquipList();
    const bool weapon = curItem == EnumItem::WEAPON;
    const std::string& code = list[static_cast<size_t>(curIndex)];
    // Read before any change: code refers to an entry of the list, and the loop below overwrites
    // that entry.
    const bool wasWorn = weapon ? gm.GetWeaponIsWear(code) : gm.GetNecklaceIsWear(code);
    if (!wasWorn) {
        UiLinks::PlayEffect(scene(), 2);
        // Rewrites the flag of every entry, not just the chosen one. This is what keeps at most
        // one item worn per list.
        for (size_t i = 0; i < list.size(); ++i) {
            const bool wear = static_cast<int32_t>(i) == curIndex;
            list[i] =
                weapon ? gm.SetWeaponIsWear(list[i], wear) : gm.SetNecklaceIsWear(list[i], wear);
        }
    } else {
        UiLinks::PlayEffect(scene(), 3);
        list[static_cast<size_t>(curIndex)] =
            weapon ? gm.SetWeaponIsWear(code, false) : gm.SetNecklaceIsWear(code, false);
    }
    SaveEquipList();
    // Only putting on a weapon completes the task; taking one off or wearing a necklace does not.
    if (weapon && !wasWorn) Tutorial::TaskDone(Tutorial::WEAR_EQUIP);
    ShowWornBox();
    HideSelection();
    FillSlots();
    // Called last, when the record already holds the new flags.
    gm.player->Setting(false);
}

void Inventory::Btn_LockEquip() {
    if (curItem == EnumItem::ETC || !Shown(weaponBtnBox) || !IsSelectionValid()) return;
    UiLinks::PlayEffect(scene(), 24);
    GameManager& gm = Gm();
    // A reference into the record, so assigning the new code below replaces the entry in place. A
    // copy would leave the record unchanged.
    std::string& code = EquipList()[static_cast<size_t>(curIndex)];
    if (curItem == EnumItem::WEAPON) {
        Weapon w = gm.ConvertWeapon(code);
        w.isLock = !w.isLock;
        code = gm.ConvertWeapon(w);
        curItemInfoBox->WeaponSetting(w);
    } else {
        Necklace n = gm.ConvertNecklace(code);
        n.isLock = !n.isLock;
        code = gm.ConvertNecklace(n);
        curItemInfoBox->NecklaceSetting(n);
    }
    SaveEquipList();
    // Locking moves no entry, so curIndex stays right and the selection is left open, unlike after
    // sorting or selling.
    FillSlots();
}

// --- Selling.

bool Inventory::IsSellable(const std::string& code) {
    GameManager& gm = Gm();
    Weapon w = gm.ConvertWeapon(code);  // the flags and grade sit alike in necklace codes
    // Reads curSellGrade, which must be set beforehand. With 3, a free grade 3 item passes, while
    // a grade 4 item and a locked grade 1 item do not.
    return !w.isWear && !w.isLock && w.grade <= curSellGrade;
}

void Inventory::Btn_SellBox(int32_t grade) {
    // Grade 0 comes from the button under a selected item, the other grades from the bulk box, so
    // each is checked against its own box.
    if (!Shown(grade == 0 ? weaponBtnBox : allSellBtnBox)) return;
    UiLinks::PlayEffect(scene(), 0);
    GameManager& gm = Gm();
    if (gm.LoadTutorial() < kSellFromTutorial) {
        Message::Notice("듀토리얼이 완료되면 판매 가능합니다");
        return;
    }
    if (curItem == EnumItem::ETC) return;
    isSellOne = grade == 0;
    if (grade > 0) {
        // Set before the scan, because IsSellable compares with it. It also carries the limit over
        // to Btn_SellBox_ and Btn_Sell.
        curSellGrade = grade;
        bool any = false, reinforced = false;
        for (const std::string& code : EquipList()) {
            if (!IsSellable(code)) continue;
            any = true;
            // One reinforced item among those to be sold is enough to ask for confirmation.
            reinforced = reinforced || gm.ConvertWeapon(code).reinforce > 0;
        }
        if (!any) {
            Message::Notice("판매할 장비가 없습니다");
            return;
        }
        if (reinforced) {
            if (!Message::instance) return;
            Message::instance->Setting("강화된 장비가 있습니다\n그래도 판매하시겠습니까?", "판매",
                                       true);
            // The sell box opens only from this callback, so declining leaves the bag as it was.
            Message::onBtn.push_back([this] { Btn_SellBox_(); });
            return;
        }
    } else {
        if (!IsSelectionValid()) return;
        Weapon w = gm.ConvertWeapon(EquipList()[static_cast<size_t>(curIndex)]);
        // In a bulk sale IsSellable skips worn and locked items silently; a single one is refused
        // with a message.
        if (w.isWear || w.isLock) {
            Message::Notice(curItem == EnumItem::WEAPON ? "착용, 잠금 무기는 판매할 수 없습니다"
                                                        : "착용, 잠금 목걸이는 판매할 수 없습니다");
            return;
        }
    }
    Btn_SellBox_();
}

void Inventory::Btn_SellBox_() {
    // Takes no arguments, as it may run later from the confirmation. It relies on isSellOne and
    // curSellGrade as Btn_SellBox left them.
    if (isSellOne && !IsSelectionValid()) return;
    EnableSellBox(true);
    UpdateSellBox(isSellOne, curSellGrade);
    allSellBtnBox->SetActive(false);
}

void Inventory::EnableSellBox(bool isEnable) {
    // Only closing plays a sound here; on opening, Btn_SellBox has already played it.
    if (!isEnable) UiLinks::PlayEffect(scene(), 0);
    sellBox->SetActive(isEnable);
}

// Only a preview: it sums prices and stones by the same rules as Btn_Sell but changes no item and
// no gold.
void Inventory::UpdateSellBox(bool isOne, int32_t grade) {
    GameManager& gm = Gm();
    noticeBox->SetActive(!isOne);
    std::array<int32_t, kGrades> counts{};
    int64_t gold = 0;
    int32_t redStones = 0;
    auto add = [&](const std::string& code) {
        const int32_t g = gm.GetWeaponGrade(code);
        // Grade g is counted at g - 1, so grade 5 raises counts[4] and, being above 4, also adds a
        // red stone. A grade outside 1 to 6 is left out of the counts but still priced.
        if (g >= 1 && g <= kGrades) ++counts[static_cast<size_t>(g - 1)];
        gold = AddCapped(gold, gm.GetWeaponSellPrice(g, gm.GetWeaponLevel(code)));
        if (g > kRedStoneAboveGrade) ++redStones;
    };
    if (isOne) {
        if (IsSelectionValid()) add(EquipList()[static_cast<size_t>(curIndex)]);
    } else {
        // IsSellable reads the member, not this parameter, so the two must agree before the loop.
        curSellGrade = grade;
        for (const std::string& code : EquipList())
            if (IsSellable(code)) add(code);
    }
    for (size_t i = 0; i < kGrades; ++i) {
        sellGradeBox[i]->SetActive(counts[i] > 0);
        sellGradeCountTxt[i]->text = std::to_string(counts[i]);
    }
    sellGoldTxt->text = gm.ToSimpleString(gold);
    sellRedStoneBox->SetActive(redStones > 0);
    sellRedStoneTxt->text = std::to_string(redStones);
}

void Inventory::Btn_Sell() {
    // The box is closed at the end of a sale, so a second press finds it hidden and cannot sell
    // again.
    if (curItem == EnumItem::ETC || !Shown(sellBox)) return;
    UiLinks::PlayEffect(scene(), 26);
    GameManager& gm = Gm();
    auto& list = EquipList();
    int64_t gold = 0;
    int32_t redStones = 0;
    // Grade and level are read before the erase, after which index i names the following entry or
    // none at all.
    auto sell = [&](size_t i) {
        const int32_t g = gm.GetWeaponGrade(list[i]);
        gold = AddCapped(gold, gm.GetWeaponSellPrice(g, gm.GetWeaponLevel(list[i])));
        if (g > kRedStoneAboveGrade) ++redStones;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    };
    if (isSellOne) {
        // Both early returns come before any entry is removed or gold added, so a refused sale
        // changes nothing.
        if (!IsSelectionValid()) return;
        Weapon w = gm.ConvertWeapon(list[static_cast<size_t>(curIndex)]);
        if (w.isWear || w.isLock) return;  // the selection changed since the box was opened
        sell(static_cast<size_t>(curIndex));
    } else {
        // Runs from the end, since an erase shifts only later entries, which have been tested
        // already. Going forward would skip the entry after each one sold. An empty list ends the
        // loop at once, without wrapping the unsigned index.
        for (size_t i = list.size(); i-- > 0;)
            if (IsSellable(list[i])) sell(i);
    }
    gm.AddGold(gold);
    gm.SaveGold();
    // The stones are handed over as one total: selling a grade 5 and a grade 6 item passes 2.
    if (redStones > 0) {
        gm.SetEtc(kRedStone, redStones);
        gm.SaveEtcList();
    }
    SaveEquipList();
    // The list is shorter now, so the refill also hides the cells left over at its end.
    FillSlots();
    sellBox->SetActive(false);
    // The sold item is gone and later ones have moved up, so curIndex no longer names what the
    // player picked.
    HideSelection();
}

void Inventory::Btn_AllSellBox() {
    if (!Shown(otherSellBtn)) return;
    UiLinks::PlayEffect(scene(), 0);
    // The same button opens and closes the choice of grades. Init, SelectSlot and Btn_SellBox_
    // close it as well.
    allSellBtnBox->SetActive(!allSellBtnBox->activeSelf());
}

// --- Automatic sale.

void Inventory::Btn_AutoSellBox() {
    if (!Shown(autoSellBtn)) return;
    UiLinks::PlayEffect(scene(), 0);
    autoSellBox->SetActive(true);
    // Starts from the stored setting each time, so the slider shows what is in force.
    autoSellSlider->SetValue(static_cast<float>(Gm().LoadAutoSell()));
    // Called directly, so the notice is right even when setting the slider does not run its
    // handler, for instance because the value is the same.
    UpdateAutoSellBox();
}

void Inventory::UpdateAutoSellBox() {
    GameManager& gm = Gm();
    const auto v = static_cast<int32_t>(autoSellSlider->value());
    // Changes only the notice; nothing is stored while the slider moves. At 0 it says the sale is
    // off, and at 3 it takes the name and colour of grade 3.
    if (v <= 0) {
        autoSellNoticeTxt->text = "자동 판매를 하지 않습니다";
        autoSellNoticeTxt->color = ItemColors::Grade(1);
    } else {
        autoSellNoticeTxt->text = gm.GetGradeName(v) + " 이하의 무기를 자동 판매합니다";
        autoSellNoticeTxt->color = ItemColors::Grade(v);
    }
}

void Inventory::Btn_CancelAutoSellBox() {
    if (!Shown(autoSellBox)) return;
    UiLinks::PlayEffect(scene(), 0);
    // Despite the name, this is where the setting is saved. Button and back key both end here, so
    // closing the box keeps the position of the slider.
    Gm().SaveAutoSell(static_cast<int32_t>(autoSellSlider->value()));
    autoSellBox->SetActive(false);
}

}  // namespace game
