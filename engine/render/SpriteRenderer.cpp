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
    if (s.IsKeywordEnabled("NEGATIVE_ON")) c = Color{0.45f * (1 - c.r) + 0.2f, 0.2f, 0.45f * (1 - c.b) + 0.3f, c.a};
    return c;
}

}  // namespace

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
    ctx.graphics.Draw(*picture_, dst, KeywordTint(*this, color), -rotation, flipX != (scale.x < 0));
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
