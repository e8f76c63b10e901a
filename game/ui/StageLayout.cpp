// The widgets of the stage screen and of its select boxes.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/Stage.h"
#include "game/ui/StageSelectBox.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {
constexpr engine::Color kLockColor{0.02f, 0.02f, 0.03f, 0.75f};
constexpr engine::Color kUndergroundColor{0.45f, 0.25f, 0.12f, 1};
// Shared by the row's widgets and the list's cell size, so the rows and their tap areas keep the
// same size.
constexpr float kCellWidth = 480, kCellHeight = 96;

// Only x differs between the icons: they share one line, from y 54 to 86 in a row 96 high.
engine::Node& MakeIcon(engine::Node& parent, std::string name, float x, const char* sprite) {
    return ui::Make<ui::Image>(parent, std::move(name), engine::RectF{x, 54, 32, 32}, sprite)
        .node();
}
}  // namespace

// Fills in the widget pointers of StageSelectBox. Setting and Stage::Init use them without a null
// check, so a widget dropped here must be dropped there too.
void BuildStageSelectBox(engine::Node& node) {
    node.AddComponent<ui::RectTransform>();
    node.AddComponent<ui::Image>().color = UiLayout::kCellColor;
    auto& box = node.AddComponent<StageSelectBox>();
    box.btn = &ui::MakeButton(node, "Enter", {0, 0, kCellWidth, kCellHeight}, "");
    // The button covers the whole row but is drawn clear: the node's own image gives the row its
    // colour, and the button only takes the tap.
    box.btn->node().GetComponent<ui::Image>()->color = engine::colors::kClear;
    // The capture is a reference to the component, so the box must outlive its button; both belong
    // to the same row.
    box.btn->Bind("Enter", [&box] { box.Enter(); });
    box.nameTxt =
        &ui::Make<ui::Text>(node, "nameTxt", {14, 6, 300, 42}, "", 28, engine::TextAlign::Left);
    box.limitTxt =
        &ui::Make<ui::Text>(node, "limitTxt", {14, 50, 280, 40}, "", 20, engine::TextAlign::Left);
    // The icons step by 38 for a width of 32, leaving gaps of 6. The first starts at 300, just
    // past the limit text, which ends at 14 + 280 = 294; the last ends at 446, inside the 480 of
    // the row.
    box.goldImgBox = &MakeIcon(node, "goldImgBox", 300, "Sprite/Icon/Gold");
    box.expImgBox = &MakeIcon(node, "expImgBox", 338, "Sprite/Icon/Exp");
    box.expImgBox2 = &MakeIcon(node, "expImgBox2", 376, "Sprite/Icon/Exp2");
    box.expImgBox3 = &MakeIcon(node, "expImgBox3", 414, "Sprite/Icon/Exp3");
    // Ends at y 40, above the icon line at 54, so badge and icons can show together.
    box.undergroundBox = &ui::MakeNode(node, "undergroundBox", {380, 8, 90, 32});
    box.undergroundBox->AddComponent<ui::Panel>(kUndergroundColor);
    ui::Make<ui::Text>(*box.undergroundBox, "Text", {0, 0, 90, 32}, "지하", 20);
    box.lockBox = &ui::MakeFill(node, "lockBox");
    box.lockBox->AddComponent<ui::Panel>(kLockColor);
    // In the row's bottom-right corner, past the reward icons and under the underground badge:
    // the name and the limit stay readable through the dimming.
    ui::Make<ui::Image>(*box.lockBox, "lockImg", {kCellWidth - 58, 44, 44, 44}, "Sprite/Icon/Lock");
}

// Must run before MakeStageSelectBoxes, which puts its boxes under the stageListBox made here, and
// before Init, which switches undergroundBox.
void Stage::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    // Below the tutorial's task line, which stays on top of every menu.
    engine::Node& window = UiLayout::Window(root, "window", {20, 264, 500, 680});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>박스창고</b>", 30);
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    // Fits between the title, which ends at y 58, and the list, which starts at 100, so showing or
    // hiding it moves nothing.
    undergroundBox = &ui::MakeNode(window, "undergroundBox", {10, 58, 480, 36});
    undergroundBox->AddComponent<ui::Panel>(kUndergroundColor);
    ui::Make<ui::Text>(*undergroundBox, "Text", {0, 0, 480, 36},
                       "지하 창고: 입장할 때 지하티켓 1개", 20);

    // A row takes 96 + 8 = 104, so the height of 500 shows four whole rows and 84 of the fifth.
    // The view ends at y 600, above the mode button at 612.
    auto& view = ui::Make<ui::ScrollView>(window, "scroll", {10, 100, kCellWidth, 500});
    stageListBox = &ui::MakeNode(view.node(), "stageListBox", {0, 0, kCellWidth, 0});
    view.content = engine::NodeRef(stageListBox);
    auto& list = stageListBox->AddComponent<ui::LayoutGroup>();
    list.cellSize = {kCellWidth, kCellHeight};
    list.spacing = {0, 8};
    list.padding = 0;

    ui::MakeButton(window, "Btn_EnableUnderground", {140, 612, 220, 54}, "지하 창고")
        .Bind("Btn_EnableUnderground", [this] { Btn_EnableUnderground(); });
}

}  // namespace game
