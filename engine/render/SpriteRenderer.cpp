#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Stand-ins for the material effects of the original shaders.
Color KeywordTint(const SpriteRenderer& s, Color c) {
    if (s.IsKeywordEnabled("HITEFFECT_ON")) c = Color::Lerp(c, Color{1, 0.15f, 0.15f, c.a}, 0.6f);
    if (s.IsKeywordEnabled("NEGATIVE_ON"))
        c = Color{0.45f * (1 - c.r) + 0.2f, 0.2f, 0.45f * (1 - c.b) + 0.3f, c.a};
    return c;
}

// The whole source pixels of a picture `size` wide that cover [from, to) of a span drawn from
// `start` over `length` screen pixels.
struct SourceSpan {
    int first = 0, count = 0;
};
SourceSpan CoveringPixels(float start, float length, float from, float to, int size) {
    const float perPixel = length / static_cast<float>(size);
    int first = std::clamp(static_cast<int>(std::floor((from - start) / perPixel)), 0, size);
    int last = std::clamp(static_cast<int>(std::ceil((to - start) / perPixel)), 0, size);
    return {first, last - first};
}

}  // namespace

// A sprite much larger than the screen (a room's floor, a long wall) hands the graphics only the
// part of its picture that shows: scaling the rest away costs far more than drawing it.
void SpriteRenderer::DrawClipped(WorldDrawContext& ctx, RectF dst, Color tint, bool flip) {
    const RectF& screen = ctx.screen;
    if (dst.x >= screen.x && dst.y >= screen.y && dst.x + dst.w <= screen.x + screen.w &&
        dst.y + dst.h <= screen.y + screen.h) {
        ctx.graphics.Draw(*picture_, dst, tint, 0, flip);
        return;
    }
    const int pw = picture_->width(), ph = picture_->height();
    SourceSpan xs = CoveringPixels(dst.x, dst.w, std::max(dst.x, screen.x),
                                   std::min(dst.x + dst.w, screen.x + screen.w), pw);
    const SourceSpan ys = CoveringPixels(dst.y, dst.h, std::max(dst.y, screen.y),
                                         std::min(dst.y + dst.h, screen.y + screen.h), ph);
    if (xs.count <= 0 || ys.count <= 0) return;
    const float kx = dst.w / static_cast<float>(pw), ky = dst.h / static_cast<float>(ph);
    const RectF shown{dst.x + xs.first * kx, dst.y + ys.first * ky, xs.count * kx, ys.count * ky};
    if (flip)
        xs.first =
            pw - xs.first - xs.count;  // the screen's left columns come from the picture's right
    const RectF src{static_cast<float>(xs.first), static_cast<float>(ys.first),
                    static_cast<float>(xs.count), static_cast<float>(ys.count)};
    ctx.graphics.Draw(*picture_, shown, tint, 0, flip, src);
}

void SpriteRenderer::SetSprite(std::string path) {
    if (path == path_) return;
    path_ = std::move(path);
    picture_.reset();
    resolved_ = false;
}

bool SpriteRenderer::Draw(WorldDrawContext& ctx) {
    if (!resolved_) {
        picture_ = ctx.assets.Sprite(path_);
        resolved_ = true;
    }
    if (!picture_ || color.a <= 0) return false;
    Vec3 scale = node().WorldScale();
    float rotation = node().WorldRotation();
    float ppu = ctx.camera.PixelsPerUnit();
    float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
    Vec2 c = ctx.camera.WorldToScreen(node().WorldPosition());
    RectF dst{c.x - w / 2, c.y - h / 2, w, h};
    float reach = rotation != 0 ? std::max(w, h) * 0.71f : 0;
    RectF bounds = rotation != 0 ? RectF{c.x - reach, c.y - reach, 2 * reach, 2 * reach} : dst;
    if (!bounds.Overlaps(ctx.screen)) return false;
    const bool flip = flipX != (scale.x < 0);
    if (rotation == 0) {
        DrawClipped(ctx, dst, KeywordTint(*this, color), flip);
    } else {
        ctx.graphics.Draw(*picture_, dst, KeywordTint(*this, color), -rotation, flip);
    }
    if (IsKeywordEnabled("INNEROUTLINE_ON")) {
        Color edge{1, 0.9f, 0.2f, color.a};
        float t = std::max(2.f, w * 0.05f);
        ctx.graphics.FillRect({dst.x, dst.y, dst.w, t}, edge);
        ctx.graphics.FillRect({dst.x, dst.y + dst.h - t, dst.w, t}, edge);
        ctx.graphics.FillRect({dst.x, dst.y, t, dst.h}, edge);
        ctx.graphics.FillRect({dst.x + dst.w - t, dst.y, t, dst.h}, edge);
    }
    return true;
}

}  // namespace engine
