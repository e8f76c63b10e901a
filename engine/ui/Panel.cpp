/*
 * Fills the rectangle, then draws the border as four strips inside its edges.
 */
#include "engine/ui/Panel.h"

namespace engine::ui {

void Panel::Draw(UiDrawContext& ctx, const RectF& r) {
    ctx.graphics.FillRect(r, color);
    if (borderWidth <= 0 || borderColor.a <= 0) return;
    float b = borderWidth;
    ctx.graphics.FillRect({r.x, r.y, r.w, b}, borderColor);
    ctx.graphics.FillRect({r.x, r.y + r.h - b, r.w, b}, borderColor);
    // The side strips stop short of the top and bottom ones, so a translucent border does not
    // darken at the corners.
    ctx.graphics.FillRect({r.x, r.y + b, b, r.h - 2 * b}, borderColor);
    ctx.graphics.FillRect({r.x + r.w - b, r.y + b, b, r.h - 2 * b}, borderColor);
}

}  // namespace engine::ui
