/*
 * Turns clicks and scripted presses into one path: both go through Press, which checks CanPress
 * before calling the subclass's Activate. held_ serves only the darkening in Draw.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"

namespace engine::ui {

bool Selectable::CanPress() const {
    return interactable && node().activeInHierarchy();
}

bool Selectable::Press() {
    if (!CanPress()) return false;
    Activate();
    return true;
}

void Selectable::PointerDown(const PointerEvent& e) {
    // A disabled widget isn't marked held, so pressing it shows no darkening.
    held_ = interactable;
    Widget::PointerDown(e);
}

void Selectable::PointerUp(const PointerEvent& e) {
    held_ = false;
    Widget::PointerUp(e);
}

void Selectable::Click(const PointerEvent&) {
    Press();
}

void Selectable::Draw(UiDrawContext& ctx, const RectF& rect) {
    if (held_) ctx.graphics.FillRect(rect, Color{0, 0, 0, 0.25f});
    if (!interactable) ctx.graphics.FillRect(rect, Color{0.2f, 0.2f, 0.2f, 0.45f});
}

}  // namespace engine::ui
