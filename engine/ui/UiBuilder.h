#pragma once

// The widget toolkit in brief.
//
// A screen is a tree of nodes under a node carrying a Canvas (540 x 960 picture pixels, y down;
// canvases stack by sortingOrder). Each interface node has a RectTransform (where it sits in
// its parent) and any widgets: Panel, Image (sprite or colour, fillAmount), Text (rich text),
// Button, Toggle, Slider, ScrollView (with a content node, usually holding a LayoutGroup) and
// InputField. Widgets of a node draw in the order they were added, then the children on top.
// Switching a node off (Node::SetActive) hides it and takes it out of hit tests.
//
// Buttons call their listeners in order; Bind also names the handler so that scripts and tests
// can find and press it. UiSystem::Of(scene) routes the pointer (PointerDown answers whether the
// interface took the press, so the joystick gets the rest), the keyboard to the focused
// InputField, and finds nodes by path ("Message/btn") for the console's `press`.
//
//   Node& canvas = scene.CreateNode("Message");
//   canvas.AddComponent<ui::Canvas>().sortingOrder = 10;
//   Node& box = ui::MakeNode(canvas, "box", {70, 330, 400, 300});
//   box.AddComponent<ui::Panel>();
//   ui::Make<ui::Text>(box, "messageTxt", {20, 20, 360, 180}, "안녕", 26);
//   ui::MakeButton(box, "btn", {130, 220, 140, 56}, "확인").Bind("btn", [] { ... });

#include <string>

#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Button;

// A child node placed at `rect` (pixels from the parent's top-left corner).
Node& MakeNode(Node& parent, std::string name, RectF rect);
// A child node filling its parent, less `inset` on every side.
Node& MakeFill(Node& parent, std::string name, float inset = 0);

// A child node at `rect` carrying a widget W made from `args`.
template <class W, class... A>
W& Make(Node& parent, std::string name, RectF rect, A&&... args) {
    return MakeNode(parent, std::move(name), rect).AddComponent<W>(std::forward<A>(args)...);
}

// A button with a background Image (`sprite`, or a plain colour when empty) and, when `label`
// is not empty, a centred Text child named "Text".
Button& MakeButton(Node& parent, std::string name, RectF rect, std::string label,
                   std::string sprite = "");

}  // namespace engine::ui
