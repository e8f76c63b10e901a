#include "engine/ui/Text.h"

#include "engine/text/TextRenderer.h"

namespace engine::ui {

void Text::Draw(UiDrawContext& ctx, const RectF& rect) {
    if (text.empty() || color.a <= 0) return;
    TextStyle style;
    style.fontSize = fontSize;
    style.color = color.WithAlpha(1);
    style.align = align;
    style.bold = bold;
    style.maxWidth = wrap ? static_cast<int>(rect.w) : 0;
    auto picture = ctx.text.Render(text, style);
    if (!picture) return;
    float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
    float x = align == TextAlign::Left     ? rect.x
              : align == TextAlign::Center ? rect.x + (rect.w - w) / 2
                                           : rect.x + rect.w - w;
    float y = verticalAlign == VerticalAlign::Top      ? rect.y
              : verticalAlign == VerticalAlign::Middle ? rect.y + (rect.h - h) / 2
                                                       : rect.y + rect.h - h;
    ctx.graphics.Draw(*picture, {x, y, w, h}, Color{1, 1, 1, color.a});
}

}  // namespace engine::ui
