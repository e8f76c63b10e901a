#include "engine/render/TextSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"

namespace engine {

bool TextSprite::Draw(WorldDrawContext& ctx) {
    if (text.empty() || color.a <= 0) return false;
    float ppu = ctx.camera.PixelsPerUnit() * std::fabs(node().WorldScale().y);
    TextStyle style;
    style.fontSize = std::max(1, static_cast<int>(std::lround(height * ppu)));
    style.color = color.WithAlpha(1);
    style.bold = bold;
    style.align = TextAlign::Center;
    style.maxWidth = maxWidth > 0 ? static_cast<int>(maxWidth * ppu) : 0;
    Vec2 c = ctx.camera.WorldToScreen(node().WorldPosition());
    // Cheap cull before any text is laid out: a line is never wider than 40 of its heights.
    float guess = style.fontSize * 20.f;
    if (!RectF{c.x - guess, c.y - style.fontSize * 2.f, 2 * guess, style.fontSize * 4.f}.Overlaps(
            ctx.screen))
        return false;
    auto picture = ctx.text.Render(text, style);
    if (!picture) return false;
    RectF dst{c.x - picture->width() / 2.f, c.y - picture->height() / 2.f,
              static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    if (keepInView) {
        const float left = ctx.screen.x + kViewMargin;
        const float right = ctx.screen.x + ctx.screen.w - kViewMargin - dst.w;
        dst.x = right < left ? (ctx.screen.x + ctx.screen.w - dst.w) / 2
                             : std::clamp(dst.x, left, right);
    }
    ctx.graphics.Draw(*picture, dst, Color{1, 1, 1, color.a});
    return true;
}

}  // namespace engine
