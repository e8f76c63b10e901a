/*
 * Draws filled shapes into a picture by coverage. Each curved or slanted shape hands Cover a
 * bounding box and a test for one point, and Cover samples that test and blends the colour by the
 * share of samples inside. Glow skips Cover and works out one alpha per pixel, since its fade has
 * no hard edge. Pixels change as each call runs, so later shapes land on top of earlier ones.
 */
#include "game/art/Brush.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

// The whole part of h picks one of six hue sectors and its fraction f moves one channel between p
// and v. Hue 0.58, saturation 0.6, value 0.85 gives h = 3.48, so case 3 returns about (0.34, 0.61,
// 0.85).
Color Hsv(float hue, float saturation, float value, float alpha) {
    float h = (hue - std::floor(hue)) * 6;
    // A tiny negative hue can round up to a whole turn, making h exactly 6; the remainder brings
    // it back to sector 0.
    int i = static_cast<int>(h) % 6;
    float f = h - std::floor(h), v = value;
    float p = v * (1 - saturation), q = v * (1 - saturation * f),
          t = v * (1 - saturation * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

// Channels stop at 1 and alpha is kept. A colour that is already bright shifts in hue when
// lightened, because its clipped channel stays put while the others rise.
Color Shade(Color c, float k) {
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), c.a};
}

template <class Inside>
void Brush::Cover(float x0, float y0, float x1, float y1, Inside inside, Color c) {
    // The box is widened to whole pixels and cut to the picture, so shapes may hang over the edges
    // or miss it entirely.
    const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(picture_.width(), static_cast<int>(std::ceil(x1)));
    const int py1 = std::min(picture_.height(), static_cast<int>(std::ceil(y1)));
    for (int py = py0; py < py1; ++py) {
        for (int px = px0; px < px1; ++px) {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, the low two bits of s
            // choosing the column and the high two the row. With 8 hits, an alpha of 0.5 is
            // blended as 0.25.
            for (int s = 0; s < 16; ++s)
                hits += inside(px + 0.125f + 0.25f * (s & 3), py + 0.125f + 0.25f * (s >> 2));
            if (hits) picture_.Blend(px, py, c.WithAlpha(c.a * hits / 16.f));
        }
    }
}

void Brush::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    // Also keeps the division by the radii below away from zero.
    if (rx <= 0 || ry <= 0) return;
    Cover(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](float x, float y) {
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1;
        },
        c);
}

// Keeps the points inside an ellipse grown by half the width but outside one shrunk by it: radius
// 56 and width 6 cover 53 to 59.
void Brush::Ring(float cx, float cy, float rx, float ry, float width, Color c) {
    const float half = width / 2;
    if (rx + half <= 0 || ry + half <= 0) return;
    Cover(
        cx - rx - half, cy - ry - half, cx + rx + half, cy + ry + half,
        [&](float x, float y) {
            auto in = [&](float ax, float ay) {
                // A stroke wider than the shape leaves no inner ellipse, so nothing is cut out and
                // the ring is filled.
                if (ax <= 0 || ay <= 0) return false;
                float dx = (x - cx) / ax, dy = (y - cy) / ay;
                return dx * dx + dy * dy <= 1;
            };
            return in(rx + half, ry + half) && !in(rx - half, ry - half);
        },
        c);
}

void Brush::RoundRect(float x, float y, float w, float h, float radius, Color c) {
    // At most half the shorter side, so opposite corners cannot overlap. The sizes must not be
    // negative, as std::clamp needs its bounds in order.
    radius = std::clamp(radius, 0.f, std::min(w, h) / 2);
    Cover(
        x, y, x + w, y + h,
        [&](float px, float py) {
            // How far the point lies beyond the corner centres, 0 between them; only in a corner
            // are both above 0, and there the circle test rounds it off.
            float dx = std::max({x + radius - px, px - (x + w - radius), 0.f});
            float dy = std::max({y + radius - py, py - (y + h - radius), 0.f});
            return px >= x && px <= x + w && py >= y && py <= y + h &&
                   dx * dx + dy * dy <= radius * radius;
        },
        c);
}

void Brush::Polygon(const std::vector<Vec2>& points, Color c) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Cover(
        x0, y0, x1, y1,
        [&](float x, float y) {
            bool inside = false;
            // j trails i by one point and starts at the last, which closes the outline without
            // repeating the first point.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 a = points[i], b = points[j];
                // Counts the edges crossed to the right of the sample. Comparing with > at both
                // ends counts a shared vertex once and skips level edges, so the division never
                // meets a zero height.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside;
        },
        c);
}

void Brush::Line(Vec2 from, Vec2 to, float width, Color c) {
    const float r = width / 2;
    const Vec2 d = to - from;
    const float length2 = d.x * d.x + d.y * d.y;
    Cover(
        std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::max(from.x, to.x) + r,
        std::max(from.y, to.y) + r,
        [&](float x, float y) {
            // Position of the nearest point along the stroke, 0 at from and 1 at to. Equal ends
            // give 0, which draws a round dot; the clamp below makes the round ends.
            float t = length2 > 0 ? ((x - from.x) * d.x + (y - from.y) * d.y) / length2 : 0;
            t = std::clamp(t, 0.f, 1.f);
            float ex = from.x + d.x * t - x, ey = from.y + d.y * t - y;
            return ex * ex + ey * ey <= r * r;
        },
        c);
}

void Brush::Glow(float cx, float cy, float r, Color c) {
    if (r <= 0) return;
    const int x0 = std::max(0, static_cast<int>(cx - r)),
              x1 = std::min(picture_.width(), static_cast<int>(cx + r) + 1);
    const int y0 = std::max(0, static_cast<int>(cy - r)),
              y1 = std::min(picture_.height(), static_cast<int>(cy + r) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            // The squared fade drops quickly: halfway out, a quarter of the alpha is left.
            if (d < 1) picture_.Blend(x, y, c.WithAlpha(c.a * (1 - d) * (1 - d)));
        }
    }
}

}  // namespace game
