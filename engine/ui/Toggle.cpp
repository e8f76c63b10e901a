/*
 * Keeps an on/off value, draws it as a box with an optional caption, and reports each set to the
 * listeners. Activation flips the value through the same setter that other code calls, so both
 * take the same route.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/text/TextRenderer.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    isOn_ = on;
    // The loop runs over a copy, so a listener may add another without invalidating it; the new
    // one waits for the next set.
    auto listeners = listeners_;
    for (auto& fn : listeners) fn(on);
}

void Toggle::Bind(std::string handlerName, std::function<void(bool)> fn) {
    handler = std::move(handlerName);
    AddListener(std::move(fn));
}

void Toggle::Draw(UiDrawContext& ctx, const RectF& rect) {
    // In a row 300 wide and 60 high at the origin, side is 40 and the box lands at x 256, y 10.
    float side = std::min(rect.h, 40.f);
    RectF box{rect.x + rect.w - side - 4, rect.y + (rect.h - side) / 2, side, side};
    ctx.graphics.FillRect(box, Color{0.85f, 0.85f, 0.88f, 1});
    RectF inner{box.x + 3, box.y + 3, box.w - 6, box.h - 6};
    ctx.graphics.FillRect(inner,
                          isOn_ ? Color{0.2f, 0.75f, 0.35f, 1} : Color{0.3f, 0.3f, 0.34f, 1});
    if (!label.empty()) {
        TextStyle style;
        style.fontSize = static_cast<int>(std::min(rect.h * 0.6f, 26.f));
        if (auto picture = ctx.text.Render(label, style)) {
            float h = static_cast<float>(picture->height());
            ctx.graphics.Draw(*picture, {rect.x + 8, rect.y + (rect.h - h) / 2,
                                         static_cast<float>(picture->width()), h});
        }
    }
    Selectable::Draw(ctx, rect);
}

}  // namespace engine::ui
