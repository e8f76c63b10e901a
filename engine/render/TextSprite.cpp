#include "engine/render/TextSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"

namespace engine {

namespace {

// A span [at, at + length) moved to lie inside [from + margin, from + size - margin], centred
// when it is longer than that.
float SlideInside(float at, float length, float from, float size) {
    const float low = from + TextSprite::kViewMargin;
    const float high = from + size - TextSprite::kViewMargin - length;
    return high < low ? from + (size - length) / 2 : std::clamp(at, low, high);
}

}  // namespace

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
    // Only a label whose own place is on screen, or within reach of it, slides: one of a thing
    // far off screen would otherwise be pulled in over the labels at the edge.
    const RectF reach{ctx.screen.x - kSlideReach, ctx.screen.y - kSlideReach,
                      ctx.screen.w + 2 * kSlideReach, ctx.screen.h + 2 * kSlideReach};
    if (keepInView && reach.Contains(c.x, c.y)) {
        dst.x = SlideInside(dst.x, dst.w, ctx.screen.x, ctx.screen.w);
        dst.y = SlideInside(dst.y, dst.h, ctx.screen.y, ctx.screen.h);
    }
    ctx.graphics.Draw(*picture, dst, Color{1, 1, 1, color.a});
    return true;
}

}  // namespace engine
