#pragma once
// Pieces every screen of the interface is built from, so that the windows look alike.

#include <cstdint>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class UiLayout {
  public:
    // The dark slate behind a cell of a list or a slot.
    static constexpr engine::Color kCellColor{0.2f, 0.22f, 0.28f, 1};

    // A screen's template: its own canvas at `sortingOrder`, then the component, which builds
    // the rest.
    template <class Screen>
    static void RegisterScreen(engine::Templates& templates, const std::string& path,
                               int32_t sortingOrder) {
        templates.Register(path, [sortingOrder](engine::Node& node) {
            MakeCanvas(node, sortingOrder);
            node.AddComponent<Screen>();
        });
    }

    // Gives a screen's root node its own canvas at that drawing order.
    static void MakeCanvas(engine::Node& node, int32_t sortingOrder);
    // A full-screen dimmed layer that keeps presses from reaching what lies under a window.
    static engine::Node& Backdrop(engine::Node& parent, float opacity = 0.55f);
    // A framed, opaque box: a dialog's or a prompt's, which has no title.
    static engine::Node& Dialog(engine::Node& parent, std::string name, engine::RectF rect);
    // A framed, opaque window panel with a title bar along its top.
    static engine::Node& Window(engine::Node& parent, std::string name, engine::RectF rect);
    // The same with its title in the bar.
    static engine::Node& Window(engine::Node& parent, std::string name, engine::RectF rect,
                                const std::string& title);
    // A window's close button in its top-right corner; the back key presses it.
    static engine::ui::Button& CloseButton(engine::Node& window, std::string name);
    // The name of the `i`th of a row of nodes: "name[i]", as the console's paths write it.
    static std::string Indexed(const std::string& name, int64_t i);
    // A scrolled list in `rect`: its view `viewName` ("<name>View" when empty) and the content
    // `name`, which lays out cells of `cell`, `columns` to a row, `padding` in from its edges.
    // Returns the content, the cells' parent; its parent holds the ScrollView.
    static engine::Node& List(engine::Node& parent, const std::string& name, engine::RectF rect,
                              int32_t columns, engine::Vec2 cell, engine::Vec2 spacing = {8, 8},
                              float padding = 8, const std::string& viewName = {});
};

}  // namespace game
