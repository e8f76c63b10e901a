/*
 * Builds the common parts of the screens from the engine's nodes and widgets. The window forms
 * build on each other: Dialog makes the framed panel, Window adds the bar, and the titled Window
 * adds the text. Positions are worked out from the rectangle passed in, once, at creation. Callers
 * add their own content to the returned nodes.
 */
#include "game/ui/UiLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {
// Opaque: nothing behind a window may show through its text.
constexpr engine::Color kWindowColor{0.12f, 0.13f, 0.17f, 1};
constexpr engine::Color kWindowBorder{0.85f, 0.72f, 0.38f, 1};
constexpr engine::Color kTitleBarColor{0.24f, 0.2f, 0.32f, 1};
constexpr float kCloseSide = 56;
constexpr float kTitleBarHeight = 72;
}  // namespace

void UiLayout::MakeCanvas(engine::Node& node, int32_t sortingOrder) {
    node.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
}

engine::Node& UiLayout::Backdrop(engine::Node& parent, float opacity) {
    engine::Node& node = engine::ui::MakeFill(parent, "backdrop");
    node.AddComponent<engine::ui::Panel>(engine::Color{0, 0, 0, opacity});
    return node;
}

engine::Node& UiLayout::Dialog(engine::Node& parent, std::string name, engine::RectF rect) {
    engine::Node& node = engine::ui::MakeNode(parent, std::move(name), rect);
    auto& panel = node.AddComponent<engine::ui::Panel>(kWindowColor);
    panel.borderColor = kWindowBorder;
    // Window insets its title bar by the same 3 on the left, top and right, so a wider border
    // needs that changed too.
    panel.borderWidth = 3;
    return node;
}

engine::Node& UiLayout::Window(engine::Node& parent, std::string name, engine::RectF rect) {
    engine::Node& node = Dialog(parent, std::move(name), rect);
    // The first child, so the window's title and close button draw over it.
    engine::Node& bar = engine::ui::MakeNode(node, "titleBar", {3, 3, rect.w - 6, kTitleBarHeight});
    // The bar is decoration and takes no touches itself.
    bar.AddComponent<engine::ui::Panel>(kTitleBarColor).raycastTarget = false;
    return node;
}

engine::Node& UiLayout::Window(engine::Node& parent, std::string name, engine::RectF rect,
                               const std::string& title) {
    engine::Node& node = Window(parent, std::move(name), rect);
    // The title begins 20 from the left and ends 80 before the right edge, clear of the close
    // button, which begins 64 before it.
    engine::ui::Make<engine::ui::Text>(node, "titleTxt", {20, 16, rect.w - 100, 48},
                                       "<b>" + title + "</b>", 30);
    return node;
}

engine::ui::Button& UiLayout::CloseButton(engine::Node& window, std::string name) {
    auto* rect = window.GetComponent<engine::ui::RectTransform>();
    // A node without a RectTransform is taken to be as wide as the canvas. In a window 400 wide
    // the button starts at 400 - 56 - 8 = 336 and ends 8 short of the edge.
    float width = rect ? rect->size().x : engine::ui::Canvas::kWidth;
    auto& button = engine::ui::MakeButton(window, std::move(name),
                                          {width - kCloseSide - 8, 8, kCloseSide, kCloseSide}, "X");
    button.backKey = true;
    return button;
}

std::string UiLayout::Indexed(const std::string& name, int64_t i) {
    // Indexed("slot", 2) gives "slot[2]".
    return name + "[" + std::to_string(i) + "]";
}

engine::Node& UiLayout::List(engine::Node& parent, const std::string& name, engine::RectF rect,
                             int32_t columns, engine::Vec2 cell, engine::Vec2 spacing,
                             float padding, const std::string& viewName) {
    auto& view = engine::ui::Make<engine::ui::ScrollView>(
        parent, viewName.empty() ? name + "View" : viewName, rect);
    // The content is as wide as the view but starts with height 0, as it has no cells yet.
    engine::Node& content = engine::ui::MakeNode(view.node(), name, {0, 0, rect.w, 0});
    // Tells the view which node it scrolls; the grid on that same node places the cells.
    view.content = engine::NodeRef(&content);
    auto& grid = content.AddComponent<engine::ui::LayoutGroup>();
    grid.columns = columns;
    grid.cellSize = cell;
    grid.spacing = spacing;
    grid.padding = padding;
    return content;
}

}  // namespace game
