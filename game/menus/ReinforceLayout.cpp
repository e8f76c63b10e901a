// The workshop's widgets: the target box and its operations over the item list, the four
// sub-boxes that cover the list, the result overlay and the full-screen fusion effect.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Weapon.h"
#include "game/menus/ItemInfoBox.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/Reinforce.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

namespace ui = engine::ui;

// Edge of a square item slot, shared by the list cells and the single slots of the sub-boxes.
constexpr float kCell = 76;
// Below the tabs and over the item list and the operation buttons, which it hides.
constexpr engine::RectF kSubBox{10, 420, 500, 460};
// Number of pictures in the transfer row and also its column count, so they stay on one line: 6 *
// 72 = 432 of the 480 units available.
constexpr size_t kTransferPictures = 6;
const engine::Color kGold{1, 0.85f, 0, 1};
const engine::Color kEffectLevel{0.3f, 0.16f, 0.02f, 1};

// The name is used twice, for the node and for the bound handler, so renaming a button here
// renames both.
ui::Button& Button(engine::Node& parent, const std::string& name, engine::RectF rect,
                   const std::string& label, std::function<void()> fn) {
    ui::Button& button = ui::MakeButton(parent, name, rect, label);
    button.Bind(name, std::move(fn));
    return button;
}

// Most callers leave the text empty, because the Update methods write it when a box is shown or
// refreshed.
ui::Text& Label(engine::Node& parent, const std::string& name, engine::RectF rect,
                const std::string& text = "", int size = 22,
                engine::TextAlign align = engine::TextAlign::Left) {
    return ui::Make<ui::Text>(parent, name, rect, text, size, align);
}

// A cost line in a box `name`: the material's picture and "1 (held)". Returns the count, whose
// parent is the box.
ui::Text& CostLine(engine::Node& parent, const char* name, float y, const char* sprite) {
    // The count has to stay a direct child of this box. MakeReinforceBox takes the count's parent
    // as the node to show and hide, so a wrapper in between would leave the picture visible on its
    // own.
    engine::Node& box = ui::MakeNode(parent, name, {20, y, 230, 36});
    ui::Make<ui::Image>(box, "img", {0, 2, 32, 32}, sprite);
    return Label(box, "countTxt", {40, 0, 190, 36});
}

// A slot outside the lists, for showing one chosen item: it gets a name and a place but no index
// and no tap handler here. The prefab must carry a RectTransform and an ItemSlot, as both are used
// without a check.
ItemSlot& LoneSlot(engine::Scene& scene, engine::Node& parent, const char* name, float x, float y) {
    engine::Node& cell = scene.Instantiate("Prefabs/ItemSlot", &parent);
    cell.name = name;
    cell.GetComponent<ui::RectTransform>()->SetRect(x, y, kCell, kCell);
    return *cell.GetComponent<ItemSlot>();
}

// A sub-box over the item list, with its title and its close button.
engine::Node& SubBox(engine::Node& window, const char* name, const char* title,
                     std::function<void()> close) {
    // In window units the box reaches from 420 to 880. That takes in the operation buttons at 434
    // to 498 and the item list at 500 to 880, so neither can be seen beside an open sub-box.
    engine::Node& box = ui::MakeNode(window, name, kSubBox);
    box.AddComponent<ui::Panel>(engine::Color{0.1f, 0.11f, 0.15f, 1});
    Label(box, "titleTxt", {16, 8, 300, 36}, title, 26);
    // Placed from the right edge: 500 - 110 = 390, and with a width of 100 it ends 10 units short
    // of the border. The back key acts as this button.
    Button(box, "Btn_Cancel", {kSubBox.w - 110, 8, 100, 44}, "닫기", std::move(close)).backKey =
        true;
    return box;
}

}  // namespace

// The order matters. The window has to exist first, since the sub-boxes look it up by name; the
// sub-boxes follow the main part whose list they cover; the result overlay is made last, over all
// of them.
void Reinforce::MakeLayout() {
    UiLayout::Backdrop(node());
    engine::Node& window = UiLayout::Window(node(), "window", {10, 40, 520, 890});
    Label(window, "titleTxt", {20, 10, 300, 44}, "<b>강화</b>", 30);
    // The same method serves this button and the close buttons of the four sub-boxes. It receives
    // no argument, so it must tell from the workshop's own state what is to be closed.
    UiLayout::CloseButton(window, "Btn_Close").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    MakeMain(window);
    MakeReinforceBox();
    MakeTransferBox();
    MakeUnionBox();
    MakeExtractBox();
    MakeEffectBox();
}

// Makes the full set of cells once, all hidden, for the refresh methods to fill and show, so no
// cell is created while the workshop is in use. The returned pointers do not own their slots; the
// nodes under the content do. The name has to differ between lists, as it is the stem for the
// content, the scroll and the cells.
std::vector<ItemSlot*> Reinforce::MakeSlotList(engine::Node& parent, const char* name,
                                               engine::RectF rect) {
    engine::Node& content =
        UiLayout::List(parent, std::string(name) + "Content", rect, 6, {kCell, kCell}, {6, 6}, 10,
                       std::string(name) + "Scroll");
    std::vector<ItemSlot*> slots;
    for (size_t i = 0; i < kSlots; ++i) {
        engine::Node& cell = scene().Instantiate("Prefabs/ItemSlot", &content);
        cell.name = UiLayout::Indexed(name, i);
        auto* slot = cell.GetComponent<ItemSlot>();
        // The tap handlers use this number as a position in the open tab's item list and check it
        // with IsValid, so the cell at place 5 must show the item at position 5.
        slot->index = static_cast<int32_t>(i);
        // The button carries the same position as text, so the two have to be kept equal.
        slot->btn->arguments = {std::to_string(i)};
        cell.SetActive(false);
        slots.push_back(slot);
    }
    return slots;
}

// Builds what is visible before an operation is chosen: tabs, item list, info box and the row of
// operations.
void Reinforce::MakeMain(engine::Node& window) {
    struct Tab {
        const char* name;
        const char* label;
        void (Reinforce::*fn)();
    };
    // The order sets the places in categoryImg and categoryTxt: 0 is the weapon tab, 1 the
    // necklace tab.
    const Tab tabs[] = {{"Btn_weaponCategory", "무기", &Reinforce::Btn_weaponCategory},
                        {"Btn_NecklaceCategory", "목걸이", &Reinforce::Btn_NecklaceCategory}};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        // The tabs start at 10 and 178, which leaves 8 units between them. The method pointer is
        // copied into the lambda, because the local table is gone by the time the tab is tapped.
        auto& tab = Button(window, tabs[i].name, {10 + 168.0f * static_cast<float>(i), 80, 160, 40},
                           tabs[i].label, [this, fn = tabs[i].fn] {
                               UiLinks::PlayEffect(scene(), 0);
                               (this->*fn)();
                           });
        categoryImg[i] = tab.node().GetComponent<ui::Image>();
        // Relies on MakeButton giving the button a child named "Text"; the result of the lookup is
        // used without a check.
        categoryTxt[i] = tab.node().Find("Text")->GetComponent<ui::Text>();
    }
    itemSlotList = MakeSlotList(window, "itemSlotList", {4, 500, 512, 380});
    // A tap here chooses the item to be worked on, whereas the lists in the transfer and fusion
    // boxes choose the second item.
    for (ItemSlot* slot : itemSlotList) slot->onTap = [this](ItemSlot& s) { SelectTarget(s); };

    itemBox = &ui::MakeNode(window, "itemBox", {10, 124, ItemInfoBox::kWidth, 370});
    engine::Node& info =
        ui::MakeNode(*itemBox, "curItemInfoBox", {0, 0, ItemInfoBox::kWidth, ItemInfoBox::kHeight});
    // Must run before the lookup that follows, which expects the ItemInfoBox component on this
    // node.
    BuildItemInfoBox(info);
    curItemInfoBox = info.GetComponent<ItemInfoBox>();
    // Inside itemBox, which starts at 124, so the row lies at 434 to 498 in the window, just above
    // the item list at 500.
    opBtnBox = &ui::MakeNode(*itemBox, "opBtnBox", {0, 310, 500, 64});
    struct Op {
        const char* name;
        const char* label;
        void (Reinforce::*fn)();
    };
    const Op ops[] = {{"Btn_ReinforceBox", "강화", &Reinforce::Btn_ReinforceBox},
                      {"Btn_TransferBox", "이전", &Reinforce::Btn_TransferBox},
                      {"Btn_UnionBox", "융화", &Reinforce::Btn_UnionBox},
                      {"Btn_ExtractBox", "추출", &Reinforce::Btn_ExtractBox}};
    // Buttons stand 126 apart, at 0, 126, 252 and 378, and the last ends at 496 of 500. No click
    // sound is played here, unlike in the tabs: Btn_ReinforceBox plays its own once its checks
    // have passed.
    for (size_t i = 0; i < std::size(ops); ++i)
        Button(*opBtnBox, ops[i].name, {static_cast<float>(i) * 126, 0, 118, 60}, ops[i].label,
               [this, fn = ops[i].fn] { (this->*fn)(); });
}

// The left column shows the present level and the right one the next; UpdateReinforceBox fills
// both, and UpdatePriceBox fills the chance and the cost lines. The toggles hold the player's
// choices and are read directly by those methods and by TryReinforce_.
void Reinforce::MakeReinforceBox() {
    // Dereferenced without a check, so MakeLayout has to create the window, under exactly this
    // name, before any sub-box.
    engine::Node& window = *node().Find("window");
    engine::Node& box = SubBox(window, "reinforceBox", "<b>강화</b>", [this] { Btn_Cancel(); });
    preReinforceTxt = &Label(box, "preReinforceTxt", {20, 60, 200, 36}, "", 30);
    preStatTxt = &Label(box, "preStatTxt", {20, 96, 220, 28}, "", 19);
    preUnionStatTxt = &Label(box, "preUnionStatTxt", {20, 122, 220, 28}, "", 19);
    Label(box, "arrowTxt", {235, 60, 30, 36}, "▶", 26, engine::TextAlign::Center);
    nexReinforceTxt = &Label(box, "nexReinforceTxt", {270, 60, 200, 36}, "", 30);
    nexReinforceTxt->color = kGold;
    nexStatTxt = &Label(box, "nexStatTxt", {270, 96, 220, 28}, "", 19);
    nexUnionStatTxt = &Label(box, "nexUnionStatTxt", {270, 122, 220, 28}, "", 19);
    randTxt = &Label(box, "randTxt", {20, 156, 460, 32}, "", 22, engine::TextAlign::Center);
    // Holds the price instead of a count. Its box is not kept, because the gold line is shown for
    // any level, while the other three come and go.
    goldTxt = &CostLine(box, "goldTxtBox", 196, "Sprite/UI/Gold");
    redStoneCountTxt = &CostLine(box, "redStoneCountTxtBox", 236, "Sprite/Etc/Etc1");
    redStoneCountTxtBox = redStoneCountTxt->node().parent();
    randUpCountTxt = &CostLine(box, "randUpCountTxtBox", 276, "Sprite/Etc/Etc2");
    randUpCountTxtBox = randUpCountTxt->node().parent();
    guardCountTxt = &CostLine(box, "guardCountTxtBox", 316, "Sprite/Etc/Etc3");
    guardCountTxtBox = guardCountTxt->node().parent();
    // The return type is written out because a lambda would otherwise deduce a plain Toggle and
    // return a copy, and the stored pointers must lead to the component in the scene.
    auto toggle = [&box](const char* name, const char* label, float y) -> ui::Toggle& {
        auto& t = ui::Make<ui::Toggle>(box, name, {260, y, 220, 36});
        t.label = label;
        return t;
    };
    randUpToggle = &toggle("randUpToggle", "강화촉진가루", 196);
    // The new state passed in is ignored: UpdatePriceBox reads both toggles itself, so powder and
    // charm can share one handler.
    randUpToggle->Bind("Btn_ReinforceToggle", [this](bool) { Btn_ReinforceToggle(); });
    guardToggle = &toggle("guardToggle", "보호부적", 236);
    guardToggle->Bind("Btn_ReinforceToggle", [this](bool) { Btn_ReinforceToggle(); });
    // Has no handler, since it changes neither price nor chance. TryReinforce_ looks at it when a
    // run starts and again around the wait between attempts.
    continuToggle = &toggle("continuToggle", "연속 강화", 276);
    reinforceBtn = &Button(box, "Btn_TryReinforce", {150, 370, 200, 64}, "강화하기",
                           [this] { Btn_TryReinforce(); });
    // Lies exactly on the start button, so one of the two has to be inactive at any time;
    // Btn_ReinforceBox, StopContinuous and TryReinforce_ switch them as a pair.
    reinforceCancelBtn = &Button(box, "Btn_CancelReinforce", {150, 370, 200, 64}, "중지",
                                 [this] { Btn_CancelReinforce(); });
    reinforceBox = &box;
}

// Hangs on the workshop's node and not on the window, so it fills the whole area and also catches
// taps meant for the controls behind it.
void Reinforce::MakeEffectBox() {
    engine::Node& box = ui::MakeFill(node(), "reinforceEffectBox");
    box.AddComponent<ui::Panel>(engine::Color{0, 0, 0, 0.6f});
    // Opaque, so the enhancing box's own levels do not show through the new level.
    successEffect = &ui::MakeNode(box, "successEffect", {120, 280, 300, 300});
    successEffect->AddComponent<ui::Image>("", engine::Color{1, 0.9f, 0.3f, 1});
    // Shares its rectangle with the success glow; ShowReinforceEffect turns on one and turns off
    // the other.
    failedEffect = &ui::MakeNode(box, "failedEffect", {120, 280, 300, 300});
    failedEffect->AddComponent<ui::Image>("", engine::Color{0.5f, 0.5f, 0.6f, 1});
    // Glow, slot and picture are centred on the same point: 120 + 150, 195 + 75 and 215 + 55 all
    // give 270 across, and the same sums give 430 down. Moving one means moving all three.
    effectSlotImg = &ui::Make<ui::Image>(box, "effectSlotImg", {195, 355, 150, 150});
    effectItemImg = &ui::Make<ui::Image>(box, "effectItemImg", {215, 375, 110, 110});
    effectItemImg->preserveAspect = true;
    // Its node is scaled by ShowReinforceEffect, so nothing else should be placed under it unless
    // it is meant to grow along.
    successReinforceTxt =
        &Label(box, "successReinforceTxt", {120, 505, 300, 70}, "", 56, engine::TextAlign::Center);
    // Dark on the light success glow; gold on it could not be read.
    successReinforceTxt->color = kEffectLevel;
    // The whole overlay is the dismiss button, and so is the back key.
    auto& dismiss = ui::Make<ui::Button>(box, "Btn_EffectCancel", {0, 0, 540, 960});
    // Taps arrive here from the start, but Btn_EffectCancel ignores them until isEndEffect is set.
    dismiss.Bind("Btn_EffectCancel", [this] { Btn_EffectCancel(); });
    dismiss.backKey = true;
    reinforceEffectBox = &box;
}

// The target stands on the left and the chosen item on the right, with the arrow pointing at the
// target, because the level moves from the chosen item to it.
void Reinforce::MakeTransferBox() {
    engine::Node& window = *node().Find("window");
    engine::Node& box = SubBox(window, "transferBox", "<b>이전</b>", [this] { Btn_Cancel(); });
    transfer_CurItemSlot = &LoneSlot(scene(), box, "transfer_CurItemSlot", 60, 56);
    Label(box, "arrowTxt", {150, 76, 40, 36}, "◀", 26, engine::TextAlign::Center);
    transfer_SelectItemslot = &LoneSlot(scene(), box, "transfer_SelectItemslot", 200, 56);
    ui::Make<ui::Image>(box, "mirrorImg", {300, 76, 36, 36}, "Sprite/Etc/Etc4");
    transferPriceTxt = &Label(box, "transferPriceTxt", {342, 76, 140, 36});
    transferItemSlotList = MakeSlotList(box, "transferItemSlotList", {0, 140, 500, 230});
    for (ItemSlot* slot : transferItemSlotList)
        slot->onTap = [this](ItemSlot& s) {
            // The chosen position must not change under a running routine, and a cell without a
            // valid item cannot be chosen.
            if (IsBusy() || !IsValid(s.index)) return;
            transferItemIndex = s.index;
            isSelectTransfer = true;
            UpdateTransferEquipSlot();
            // Marks the tapped slot and clears the others by comparing addresses, which works
            // because the cells are made once and reused.
            for (ItemSlot* other : transferItemSlotList) other->selectImg->SetActive(other == &s);
        };
    Button(box, "Btn_Transfer", {150, 378, 200, 64}, "이전하기", [this] { Btn_Transfer(); });
    // The spinning row of pictures over the whole box while a transfer runs.
    transferEffect = &ui::MakeFill(box, "transferEffect");
    transferEffect->AddComponent<ui::Panel>(engine::Color{0, 0, 0, 0.85f});
    transferEffectListBox =
        &ui::MakeNode(*transferEffect, "transferEffectListBox", {10, 180, 480, 90});
    auto& row = transferEffectListBox->AddComponent<ui::LayoutGroup>();
    row.columns = static_cast<int>(kTransferPictures);
    row.cellSize = {72, 72};
    row.fitHeight = false;
    // Takes every fifth weapon picture, Weapon0, Weapon5 and so on to Weapon25, so sprites with
    // these numbers have to exist.
    for (size_t i = 0; i < kTransferPictures; ++i)
        ui::Make<ui::Image>(*transferEffectListBox, UiLayout::Indexed("transferPicture", i),
                            {0, 0, 72, 72}, "Sprite/Equip/Weapon" + std::to_string(i * 5));
    transferEffect->SetActive(false);
    transferBox = &box;
}

// Target and sacrifice stand at the two sides, with the chance text between them and a column of
// option lines for each. The lower strip holds either the fuse button or the pair that accepts or
// refuses the result.
void Reinforce::MakeUnionBox() {
    engine::Node& window = *node().Find("window");
    engine::Node& box = SubBox(window, "unionBox", "<b>융화</b>", [this] { Btn_Cancel(); });
    union_curItemSlot = &LoneSlot(scene(), box, "union_curItemSlot", 52, 56);
    union_nexItemSlot = &LoneSlot(scene(), box, "union_nexItemSlot", 372, 56);
    union_successTxt =
        &Label(box, "union_successTxt", {150, 56, 200, 80}, "", 28, engine::TextAlign::Center);
    auto column = [&box](const char* name, std::array<ui::Text*, kOptions>& texts) {
        // Five lines, 30 apart, fill the height of 150. Both columns are made at the box's corner
        // with the size of unionParticle, and the text pointers are stored by option number.
        engine::Node& col = ui::MakeNode(box, name, {0, 0, 160, 150});
        for (size_t i = 0; i < kOptions; ++i)
            texts[i] =
                &Label(col, UiLayout::Indexed("stat", i), {0, static_cast<float>(i) * 30, 160, 28},
                       "", 17, engine::TextAlign::Center);
        return &col;
    };
    union_statBox1 = column("union_statBox1", union_statList1);
    union_statBox2 = column("union_statBox2", union_statList2);
    unionParticle = &ui::MakeNode(box, "unionParticle", {170, 125, 160, 150});
    unionParticle->AddComponent<ui::Image>("", engine::Color{0, 1, 1, 0.4f});
    unionItemSlotList = MakeSlotList(box, "unionItemSlotList", {0, 280, 500, 96});
    for (ItemSlot* slot : unionItemSlotList)
        slot->onTap = [this](ItemSlot& s) {
            // Same guard as in the transfer list. Here the whole box is refreshed after a choice,
            // so no slot is marked in this handler.
            if (IsBusy() || !IsValid(s.index)) return;
            unionIndex = s.index;
            isSelectUnion = true;
            UpdateUnionBox();
        };
    // Kept as a node because the button is shown and hidden as a whole. It takes the same strip,
    // 384 to 444, as unionSuccessBox, so the two must not be visible together.
    unionBtn = &Button(box, "Btn_TryUnion", {150, 384, 200, 60}, "융화하기", [this] {
                    Btn_TryUnion();
                }).node();
    unionSuccessBox = &ui::MakeNode(box, "unionSuccessBox", {0, 384, 500, 60});
    Button(*unionSuccessBox, "Btn_UnionSuccess", {60, 0, 180, 60}, "적용",
           [this] { Btn_UnionSuccess(); });
    Button(*unionSuccessBox, "Btn_UnionCancel", {260, 0, 180, 60}, "취소",
           [this] { Btn_UnionCancel(); });
    // Hangs on the workshop's node so that it fills more than the window; MakeLayout creates the
    // enhancing overlay after it.
    unionEffectScreen = &ui::MakeFill(node(), "unionEffectScreen");
    unionEffectScreen->AddComponent<ui::Image>("", engine::Color{0.6f, 1, 1, 0.7f});
    unionEffectScreen->SetActive(false);
    unionParticle->SetActive(false);
    unionBox = &box;
}

// Shows the item with its options above and the resulting jewel below; the texts start empty and
// the picture has no sprite yet.
void Reinforce::MakeExtractBox() {
    engine::Node& window = *node().Find("window");
    engine::Node& box = SubBox(window, "extractBox", "<b>추출</b>", [this] { Btn_Cancel(); });
    extract_curItemSlot = &LoneSlot(scene(), box, "extract_curItemSlot", 30, 60);
    // The lines start at 60 and are 28 apart, so the fifth begins at 172 and ends at 198, clear of
    // the jewel picture at 220.
    for (size_t i = 0; i < kOptions; ++i)
        extract_statList[i] = &Label(box, UiLayout::Indexed("extract_statList", i),
                                     {130, 60 + static_cast<float>(i) * 28, 340, 26}, "", 18);
    extract_jewelImg = &ui::Make<ui::Image>(box, "extract_jewelImg", {200, 220, 100, 100});
    extract_jewelImg->preserveAspect = true;
    extract_jewelLevelTxt = &Label(box, "extract_jewelLevelTxt", {100, 322, 300, 30}, "", 22,
                                   engine::TextAlign::Center);
    extract_jewelStatTxt =
        &Label(box, "extract_jewelStatTxt", {60, 350, 380, 28}, "", 19, engine::TextAlign::Center);
    Button(box, "Btn_TryExtract", {150, 384, 200, 60}, "추출하기", [this] { Btn_TryExtract(); });
    extractBox = &box;
}

}  // namespace game
