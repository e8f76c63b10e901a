/*
 * Gives interface elements their default behaviour: pointer events go to the matching hook if one
 * is set.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Widget::PointerDown(const PointerEvent& e) {
    if (onPointerDown) onPointerDown(e);
}

void Widget::PointerUp(const PointerEvent& e) {
    if (onPointerUp) onPointerUp(e);
}

void Widget::Drag(const PointerEvent& e) {
    if (onDrag) onDrag(e);
}

// Although const, this adds a RectTransform to a node that lacks one, so merely asking can change
// the node.
RectTransform& Widget::rect() const {
    if (auto* r = node().GetComponent<RectTransform>()) return *r;
    return node().AddComponent<RectTransform>();
}

RectF Widget::ScreenRect() const {
    return Canvas::ScreenRectOf(node());
}

}  // namespace engine::ui
