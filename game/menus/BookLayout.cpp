// The book menu's widgets, made once when it is created: three tabs over the box and weapon
// books (box1) and the jewel book (box2), and the registration and jewel boxes on top.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/Book.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr engine::RectF kWindowRect{10, 264, 520, 680};
// Measured inside the window: it starts below the tab buttons, which end at 70 + 46 = 116, and
// reaches the window's lower edge at 124 + 556 = 680.
constexpr engine::RectF kTabArea{0, 124, 520, 556};
constexpr engine::Color kTabLabel{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kActionColor{0.62f, 0.48f, 0.12f, 1};

}  // namespace

// Creates the widgets and stores the pointers that the update methods write through, so it has to
// run before any of them and before slots are placed in the content nodes. The texts that depend
// on the record start empty. The two boxes are built last and under the root rather than the
// window, so they are not bound to the window's area.
void Book::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "bookWindow", kWindowRect);
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>도감</b>", 30,
                       engine::TextAlign::Left);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });

    struct TabButton {
        const char* name;
        const char* label;
        const char* handler;
        void (Book::*fn)();
    };
    // Each row ties a button to its handler. The row order is also the tab number under which
    // bookMenuBtnImg keeps the button's image: 0 box, 1 weapon, 2 jewel.
    const TabButton tabs[kTabs] = {
        {"boxBookBtn", "상자도감", "Btn_BoxBookBox", &Book::Btn_BoxBookBox},
        {"weaponBookBtn", "무기도감", "Btn_WeaponBookBox", &Book::Btn_WeaponBookBox},
        {"jewelBookBtn", "보석도감", "Btn_JewelBox", &Book::Btn_JewelBox}};
    for (int32_t t = 0; t < kTabs; ++t) {
        // A step of 160 puts the tabs at 20, 180 and 340; the last ends at 490 of the window's
        // 520.
        auto& tab =
            ui::MakeButton(window, tabs[t].name, {20 + t * 160.0f, 70, 150, 46}, tabs[t].label);
        // The member pointer is copied into the lambda because the tabs array is gone once this
        // method returns.
        tab.Bind(tabs[t].handler, [this, fn = tabs[t].fn] { (this->*fn)(); });
        // Relies on MakeButton naming its label node "Text"; the result of Find is used unchecked.
        tab.node().Find("Text")->GetComponent<ui::Text>()->color = kTabLabel;
        bookMenuBtnImg[t] = tab.node().GetComponent<ui::Image>();
    }

    box1 = &ui::MakeNode(window, "box1", kTabArea);
    addGoldTxt =
        &ui::Make<ui::Text>(*box1, "addGoldTxt", {16, 0, 488, 36}, "", 22, engine::TextAlign::Left);
    // Four cells of 114 take 456 of the 500 width. The widgets in BuildBookSlot are placed by hand
    // for this 114 x 146 cell, so the two sizes must change together.
    bookContents = &UiLayout::List(*box1, "bookContents", {10, 40, 500, 506}, 4, {114, 146});

    box2 = &ui::MakeNode(window, "box2", kTabArea);
    jewelContents = &UiLayout::List(*box2, "jewelContents", {10, 0, 500, 546}, 4, {114, 108});

    BuildSelectBox(root);
    BuildJewelInfoBox(root);
}

// Builds the list of weapons to give up. UpdateSelectBox fills in the stat line and the cells each
// time it runs.
void Book::BuildSelectBox(engine::Node& root) {
    selectItemSlotBox = &ui::MakeFill(root, "selectItemSlotBox");
    UiLayout::Backdrop(*selectItemSlotBox, 0.4f);
    engine::Node& window =
        UiLayout::Window(*selectItemSlotBox, "selectWindow", {40, 360, 460, 380});
    ui::Make<ui::Text>(window, "selectTitleTxt", {20, 14, 420, 36}, "등록할 융화장비", 24,
                       engine::TextAlign::Left);
    selectAddStatStr = &ui::Make<ui::Text>(window, "selectAddStatStr", {20, 52, 420, 30}, "", 22,
                                           engine::TextAlign::Left);
    // Five cells of 76 take 380 of the 440 width, so the ten cells of kSelectItemSlots make two
    // rows, 152 of the 190 height.
    selectItemContents =
        &UiLayout::List(window, "selectItemContents", {10, 88, 440, 190}, 5, {76, 76});
    auto& regist = ui::MakeButton(window, "SelectRegistBtn", {70, 300, 150, 58}, "등록");
    regist.node().GetComponent<ui::Image>()->color = kActionColor;
    // This button only asks; the weapon is taken in Btn_SelectWeaponItem_, once the message is
    // confirmed.
    regist.Bind("Btn_SelectWeaponItem", [this] { Btn_SelectWeaponItem(); });
    // Kept because UpdateSelectBox disables the button and SelectItem enables it again.
    SelectRegistBtn = &regist;
    ui::MakeButton(window, "Btn_CancelSelectBox", {240, 300, 150, 58}, "닫기")
        .Bind("Btn_CancelSelectBox", [this] { Btn_CancelSelectBox(); });
}

void Book::BuildJewelInfoBox(engine::Node& root) {
    jewelInfoBox = &ui::MakeFill(root, "jewelInfoBox");
    UiLayout::Backdrop(*jewelInfoBox, 0.4f);
    engine::Node& window = UiLayout::Window(*jewelInfoBox, "jewelWindow", {40, 300, 460, 560});
    jewelInfo_img = &ui::Make<ui::Image>(window, "jewelInfo_img", {20, 20, 80, 80});
    jewelInfo_img->preserveAspect = true;
    jewelInfo_stat = &ui::Make<ui::Text>(window, "jewelInfo_stat", {116, 36, 320, 44}, "", 24,
                                         engine::TextAlign::Left);
    // A single column with one row per level. Rows of 36 fill the 360 height after ten, and
    // further levels are reached by scrolling.
    jewelCountContents =
        &UiLayout::List(window, "jewelCountContents", {10, 112, 440, 360}, 1, {416, 36});
    // List returns the content node, and the scroll view sits on its parent. The combining moves
    // this view along with the row it is working on.
    jewelInfo_scrollRect = jewelCountContents->parent()->GetComponent<ui::ScrollView>();
    auto& combine = ui::MakeButton(window, "Btn_JewelCombine", {70, 486, 150, 58}, "합성");
    combine.node().GetComponent<ui::Image>()->color = kActionColor;
    combine.Bind("Btn_JewelCombine", [this] { Btn_JewelCombine(); });
    ui::MakeButton(window, "Btn_CancelJewelInfoBox", {240, 486, 150, 58}, "닫기")
        .Bind("Btn_CancelJewelInfoBox", [this] { Btn_CancelJewelInfoBox(); });
}

}  // namespace game
