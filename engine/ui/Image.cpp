/*
 * Draws a widget's sprite or plain colour in three steps: fit the destination to the picture's
 * shape, cut destination and source by the fill, then draw. The picture is looked up on the first
 * visible Draw after the path changes and kept until the next change.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"

namespace engine::ui {

void Image::SetSprite(std::string path) {
    if (path == sprite_) return;
    sprite_ = std::move(path);
    picture_.reset();
    resolved_ = false;
}

void Image::Draw(UiDrawContext& ctx, const RectF& rect) {
    float fill = std::clamp(fillAmount, 0.f, 1.f);
    if (fill <= 0 || color.a <= 0) return;
    if (!resolved_) {
        picture_ = ctx.assets.Sprite(sprite_);
        // Set even when the lookup gives nothing, so a missing sprite isn't asked for again each
        // frame.
        resolved_ = true;
    }
    RectF dst = rect;
    if (picture_ && preserveAspect && picture_->height() > 0) {
        float aspect = static_cast<float>(picture_->width()) / picture_->height();
        // Takes the largest size of that shape that fits: a 100 x 50 picture in a 100 x 100
        // rectangle gives w 100, h 50, centred 25 down.
        float w = std::min(rect.w, rect.h * aspect), h = w / aspect;
        dst = {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
    }
    RectF src{0, 0, picture_ ? static_cast<float>(picture_->width()) : 0,
              picture_ ? static_cast<float>(picture_->height()) : 0};
    if (fillMethod == FillMethod::Horizontal) {
        dst.w *= fill;
        src.w *= fill;
    } else {  // fills from the bottom up
        // At fill 0.25 a height of 80 loses its top 60. The source loses the same share, so the
        // picture is cut rather than squashed.
        float cut = dst.h * (1 - fill);
        dst.y += cut;
        dst.h -= cut;
        float srcCut = src.h * (1 - fill);
        src.y += srcCut;
        src.h -= srcCut;
    }
    if (!picture_) {
        ctx.graphics.FillRect(dst, color);
        return;
    }
    ctx.graphics.Draw(*picture_, dst, color, 0, false,
                      fill < 1 ? std::optional<RectF>(src) : std::nullopt);
}

}  // namespace engine::ui
