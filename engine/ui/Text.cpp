/*
 * Turns a string and its style into a picture and positions that picture inside the widget's
 * rectangle. Painting and measuring share the same layout and placement steps, so the rectangle
 * reported for a text matches the one it is painted in.
 */
#include "engine/ui/Text.h"

#include "engine/text/TextRenderer.h"

namespace engine::ui {

std::shared_ptr<const Picture> Text::Layout(TextRenderer& renderer, const RectF& rect) const {
    if (text.empty() || color.a <= 0) return nullptr;
    TextStyle style;
    style.fontSize = fontSize;
    // Rendered at full alpha because Draw applies color.a as a tint; applying it here too would
    // fade the letters twice.
    style.color = color.WithAlpha(1);
    style.align = align;
    style.bold = bold;
    style.maxWidth = wrap ? static_cast<int>(rect.w) : 0;
    return renderer.Render(text, style);
}

RectF Text::Place(const Picture& picture, const RectF& rect) const {
    float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    // Oversized text spills out: with rect.x 10, rect.w 100 and w 120, centring gives x = 0.
    float x = align == TextAlign::Left     ? rect.x
              : align == TextAlign::Center ? rect.x + (rect.w - w) / 2
                                           : rect.x + rect.w - w;
    float y = verticalAlign == VerticalAlign::Top      ? rect.y
              : verticalAlign == VerticalAlign::Middle ? rect.y + (rect.h - h) / 2
                                                       : rect.y + rect.h - h;
    return {x, y, w, h};
}

void Text::Draw(UiDrawContext& ctx, const RectF& rect) {
    auto picture = Layout(ctx.text, rect);
    if (!picture) return;
    ctx.graphics.Draw(*picture, Place(*picture, rect), Color{1, 1, 1, color.a});
}

RectF Text::DrawnRect(TextRenderer& renderer, const RectF& rect) const {
    auto picture = Layout(renderer, rect);
    return picture ? Place(*picture, rect) : RectF{rect.x, rect.y, 0, 0};
}

}  // namespace engine::ui
