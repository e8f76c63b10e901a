/*
 * Draws a dark screen with a soft round hole from five pieces: one generated picture stretched
 * over the widget's rect, and four plain bands that fill the screen around it. The picture is
 * built once per widget and then reused at whatever size the rect has.
 */
#include "game/ui/VisionMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {

constexpr int kSide = 256;
// The clearing's edge, as fractions of the picture's half side: clear inside, dark outside.
constexpr float kClearTo = 0.32f;
constexpr float kDarkFrom = 0.52f;

std::shared_ptr<const engine::Picture> MakeClearing() {
    auto picture = std::make_shared<engine::Picture>(kSide, kSide);
    const float half = kSide / 2.0f;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Measures from the pixel's centre, so the circle is symmetric in an even-sided
            // picture.
            float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            float t = std::clamp((d - kClearTo) / (kDarkFrom - kClearTo), 0.0f, 1.0f);
            // Smoothstep: at d = 0.42, t is 0.5 and alpha 127. The slope is zero at both ends, so
            // neither edge shows as a ring.
            float a = t * t * (3 - 2 * t);
            picture->Set(x, y, engine::Pixel{0, 0, 0, static_cast<uint8_t>(a * 255)});
        }
    return picture;
}

}  // namespace

void VisionMask::Draw(engine::ui::UiDrawContext& ctx, const engine::RectF& rect) {
    if (color.a <= 0) return;
    if (!clearing_) clearing_ = MakeClearing();
    const engine::Color tint{color.r, color.g, color.b, color.a};
    ctx.graphics.Draw(*clearing_, rect, engine::Color{1, 1, 1, color.a});
    // Beyond the picture the screen is simply dark.
    const engine::RectF screen = engine::ui::Canvas::FullRect();
    const float right = rect.x + rect.w, bottom = rect.y + rect.h;
    // The clamps to zero drop a band when the rect already reaches past that side.
    ctx.graphics.FillRect({screen.x, screen.y, screen.w, std::max(0.0f, rect.y - screen.y)}, tint);
    ctx.graphics.FillRect({screen.x, bottom, screen.w, std::max(0.0f, screen.h - bottom)}, tint);
    ctx.graphics.FillRect({screen.x, rect.y, std::max(0.0f, rect.x - screen.x), rect.h}, tint);
    ctx.graphics.FillRect({right, rect.y, std::max(0.0f, screen.w - right), rect.h}, tint);
}

}  // namespace game
