#pragma once
// Pieces every screen of the shell is built from, so that the windows look alike.

#include <string>

#include "engine/render/Graphics.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class UiLayout {
public:
    // Gives a screen's root node its own canvas at that drawing order.
    static void MakeCanvas(engine::Node& node, int32_t sortingOrder);
    // A full-screen dimmed layer that keeps presses from reaching what lies under a window.
    static engine::Node& Backdrop(engine::Node& parent, float opacity = 0.55f);
    // A framed window panel.
    static engine::Node& Window(engine::Node& parent, std::string name, engine::RectF rect);
    // A window's close button in its top-right corner.
    static engine::ui::Button& CloseButton(engine::Node& window, std::string name);
};

}  // namespace game
