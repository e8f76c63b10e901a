// The top menu's widgets, made once when it is created. The play screen is 540 x 960 and the
// top status bar takes its first 60 pixels.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/GettingSlot.h"
#include "game/menus/TopMenu.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr engine::Color kBoxColor{0.1f, 0.11f, 0.14f, 0.94f};
constexpr engine::Color kHealthColor{0.85f, 0.15f, 0.15f, 1};
constexpr engine::Color kPenaltyColor{1, 0.3f, 0.3f, 1};
// A line with its gap takes 26, so the 15 notices need 390 and the column runs from 180 to 570 on
// the screen.
constexpr float kLineHeight = 24, kLineGap = 2;

ui::Text& MakeText(engine::Node& parent, std::string name, engine::RectF rect, int size,
                   engine::TextAlign align = engine::TextAlign::Left) {
    return ui::Make<ui::Text>(parent, std::move(name), rect, "", size, align);
}

engine::Node& MakePanel(engine::Node& parent, std::string name, engine::RectF rect) {
    engine::Node& node = ui::MakeNode(parent, std::move(name), rect);
    node.AddComponent<ui::Panel>(kBoxColor);
    return node;
}

}  // namespace

void TopMenu::BuildLayout() {
    engine::Node& root = node();
    // The node may bring its own canvas, so one is added just when it is missing.
    if (!root.GetComponent<ui::Canvas>()) root.AddComponent<ui::Canvas>();

    stageBox = &ui::MakeNode(root, "stageBox", {0, 60, 540, 110});
    stageRoomTxt = &MakeText(*stageBox, "stageRoomTxt", {150, 6, 280, 44}, 24, engine::TextAlign::Center);
    // The bar is a child of the stage box and so is placed, shown and hidden along with it.
    healthBarBox = &MakePanel(*stageBox, "healthBarBox", {120, 60, 300, 30});
    // 294 x 24 inside 300 x 30 leaves a border of 3 on each side at full health.
    fillHealthImg = &ui::Make<ui::Image>(*healthBarBox, "fillHealthImg", {3, 3, 294, 24});
    fillHealthImg->color = kHealthColor;
    healthStackTxt = &MakeText(*healthBarBox, "healthStackTxt", {0, 0, 292, 30}, 20, engine::TextAlign::Right);
    // Takes the same rectangle as the stage box, so the two overlap if both are shown. Awake hides
    // the stage box and leaves this one as it is.
    lobbyBox = &ui::MakeNode(root, "lobbyBox", {0, 60, 540, 110});

    // The notices: a column of lines, oldest on top; the parked lines wait hidden.
    GettingSlotContents = &ui::MakeNode(root, "GettingSlotContents",
                                        {10, 180, 330, kGettingSlotCount * (kLineHeight + kLineGap)});
    auto& column = GettingSlotContents->AddComponent<ui::LayoutGroup>();
    column.cellSize = {330, kLineHeight};
    column.spacing = {0, kLineGap};
    column.padding = 0;
    // Keeps the height given above instead of fitting it to the lines shown.
    column.fitHeight = false;
    EmptyGettingSlotBox = &ui::MakeNode(root, "EmptyGettingSlotBox", {0, 0, 0, 0});
    EmptyGettingSlotBox->SetActive(false);
    // The lines are made up front and reused. Each is switched off itself, besides lying in a
    // hidden parent, so that moving it into the visible column does not show it by itself. The
    // list is appended to, so a second run would double it.
    for (int32_t i = 0; i < kGettingSlotCount; ++i) {
        engine::Node& line = scene().Instantiate("Prefabs/GettingSlot", EmptyGettingSlotBox);
        line.SetActive(false);
        gettingSlotList.push_back(line.GetComponent<GettingSlot>());
    }

    // Made after the notice column, whose area it partly overlaps, so that it lies over the
    // notices.
    penaltyBox = &MakePanel(root, "penaltyBox", {120, 380, 300, 120});
    // Both texts hang on this inner node, so a change to it, such as its scale, moves them
    // together and leaves the panel alone.
    penaltyscaleBox = &ui::MakeFill(*penaltyBox, "penaltyscaleBox");
    penaltyNoticeTxt = &MakeText(*penaltyscaleBox, "penaltyNoticeTxt", {10, 14, 280, 40}, 24, engine::TextAlign::Center);
    penaltyGoldTxt = &MakeText(*penaltyscaleBox, "penaltyGoldTxt", {10, 62, 280, 40}, 26, engine::TextAlign::Center);
    penaltyGoldTxt->color = kPenaltyColor;
}

}  // namespace game
