/*
 * Blends fills and pictures into a picture in memory. FillRect and the two picture paths round
 * their rectangle, cut it to the clip through Visible and walk only the pixels left. Draw first
 * limits the source part, then picks the straight or the rotated path; both tint a source pixel
 * where needed and blend it over the target. The loops index memory without bounds checks, so they
 * rely on clip_ lying inside the target, which SetClip ensures.
 */
#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// x / 255 rounded, for x in 0 … 255 * 255.
inline uint32_t Div255(uint32_t x) {
    // Adding 128 rounds to nearest, and adding x >> 8 corrects dividing by 256 instead of 255: 127
    // gives 0, 128 gives 1, and 255 * 255 gives 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Halves go up for negative values too, so -1.5 becomes -1. Rectangles sharing an edge round it
// alike and meet without a gap or overlap.
inline int Round(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

// Pixels are handled as words, red in the low byte: a load and a store each, and red and blue
// blended side by side.
static_assert(std::endian::native == std::endian::little, "pixel words assume little-endian bytes");
using Word = uint32_t;
// Selects red and blue, leaving eight free bits above each, room for its product with an alpha.
constexpr Word kLowPair = 0xFF00FF;

inline Word Load(Pixel p) {
    return std::bit_cast<Word>(p);
}
inline void Store(Pixel& p, Word w) {
    p = std::bit_cast<Pixel>(w);
}

// Source over, as the window's blend mode: colour by the source's alpha, alpha added.
inline Word Blend(Word under, Word over) {
    const Word a = over >> 24;
    if (a == 255) return over;
    if (a == 0) return under;
    const Word keep = 255 - a;
    // The two weights add up to 255, so each half reaches at most 65025 + 128 and still fits 16
    // bits; red cannot carry into blue.
    Word rb = (over & kLowPair) * a + (under & kLowPair) * keep + 0x800080;
    rb = ((rb + ((rb >> 8) & kLowPair)) >> 8) & kLowPair;
    const Word g = Div255(((over >> 8) & 0xFF) * a + ((under >> 8) & 0xFF) * keep);
    // Half-transparent over opaque stays opaque: 128 + Div255(255 * 127) is 255.
    const Word alpha = a + Div255((under >> 24) * keep);
    return rb | (g << 8) | (alpha << 24);
}

// A tint multiplies each channel; most tints are white, many only fade.
struct Tint {
    Word r, g, b, a;
    bool white, faded;
    explicit Tint(Pixel p)
        : r(p.r),
          g(p.g),
          b(p.b),
          a(p.a),
          white(p.r == 255 && p.g == 255 && p.b == 255),
          faded(p.a != 255) {}
    bool plain() const { return white && !faded; }
    Word operator()(Word w) const {
        // Colour and alpha are scaled separately, so a tint that only fades skips the three colour
        // products. A channel of 200 under a tint of 128 becomes 100.
        if (!white)
            w = Div255((w & 0xFF) * r) | (Div255(((w >> 8) & 0xFF) * g) << 8) |
                (Div255(((w >> 16) & 0xFF) * b) << 16) | (w & 0xFF000000);
        if (faded) w = (w & 0xFFFFFF) | (Div255((w >> 24) * a) << 24);
        return w;
    }
};

Pixel ToPixel(Color c) {
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : target_(width, height), clip_{0, 0, target_.width(), target_.height()} {}

void SoftwareCanvas::SetClip(std::optional<RectF> clip) {
    // Visible cuts to the current clip, so the clip must be widened to the whole canvas first;
    // otherwise a new clip could only shrink the old one.
    clip_ = {0, 0, target_.width(), target_.height()};
    if (clip) clip_ = Visible(clip->x, clip->y, clip->x + clip->w, clip->y + clip->h);
}

// A rectangle wholly outside gives an end before its start, so callers test empty() before using
// the span's size.
SoftwareCanvas::Span SoftwareCanvas::Visible(float x0, float y0, float x1, float y1) const {
    return {std::max(Round(x0), clip_.x0), std::max(Round(y0), clip_.y0),
            std::min(Round(x1), clip_.x1), std::min(Round(y1), clip_.y1)};
}

void SoftwareCanvas::Clear(Color c) {
    const Pixel p = ToPixel(c);
    Pixel* pixels = target_.MutableData();
    std::fill(pixels, pixels + static_cast<size_t>(target_.width()) * target_.height(), p);
}

void SoftwareCanvas::FillRect(RectF dst, Color c) {
    const Pixel p = ToPixel(c);
    const Span span = Visible(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (p.a == 0 || span.empty()) return;
    const Word colour = Load(p);
    Pixel* pixels = target_.MutableData();
    for (int y = span.y0; y < span.y1; ++y) {
        Pixel* row = pixels + static_cast<size_t>(y) * target_.width();
        for (int x = span.x0; x < span.x1; ++x) Store(row[x], Blend(Load(row[x]), colour));
    }
}

void SoftwareCanvas::Draw(const Picture& picture, RectF dst, Color tint, float rotation, bool flipX,
                          std::optional<RectF> src) {
    if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // Whole source pixels, as the window's renderer takes them.
    int sx = 0, sy = 0, sw = picture.width(), sh = picture.height();
    if (src) {
        // The start is clamped first and the size then cut to what remains: from a picture 64
        // wide, x 50 and width 20 leave 14 columns.
        sx = std::clamp(static_cast<int>(src->x), 0, picture.width());
        sy = std::clamp(static_cast<int>(src->y), 0, picture.height());
        sw = std::min(static_cast<int>(src->w), picture.width() - sx);
        sh = std::min(static_cast<int>(src->h), picture.height() - sy);
    }
    if (sw <= 0 || sh <= 0) return;
    const Source source{picture, sx, sy, sw, sh, flipX};
    // Whole turns, negative ones included, need no rotation and take the cheaper path.
    const float turns = rotation / 360;
    if (turns == std::floor(turns))
        DrawStraight(source, dst, ToPixel(tint));
    else
        DrawRotated(source, dst, ToPixel(tint), rotation);
}

void SoftwareCanvas::DrawStraight(const Source& source, RectF dst, Pixel tint) {
    const int left = Round(dst.x), top = Round(dst.y);
    // The size comes from the rounded edges, not from rounding dst.w, to agree with Visible: x 0.6
    // and width 1.8 cover one pixel, from 1 to 2.
    const int width = Round(dst.x + dst.w) - left, height = Round(dst.y + dst.h) - top;
    const Span span = Visible(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (width <= 0 || height <= 0 || span.empty()) return;
    // The source pixel under each target pixel's centre.
    columns_.resize(static_cast<size_t>(span.x1 - span.x0));
    for (int x = span.x0; x < span.x1; ++x) {
        // Offsets count from the uncut left edge, so clipping does not shift the picture. Two
        // source columns over four target pixels give 0, 0, 1, 1. The result stays below source.w,
        // and the 64-bit product avoids overflow.
        int u = static_cast<int>((static_cast<int64_t>(x - left) * 2 + 1) * source.w / (2 * width));
        columns_[x - span.x0] = source.x + (source.flipX ? source.w - 1 - u : u);
    }
    const Tint tinted(tint);
    const Pixel* from = source.picture.data();
    Pixel* pixels = target_.MutableData();
    for (int y = span.y0; y < span.y1; ++y) {
        int v = static_cast<int>((static_cast<int64_t>(y - top) * 2 + 1) * source.h / (2 * height));
        const Pixel* in = from + static_cast<size_t>(source.y + v) * source.picture.width();
        Pixel* out = pixels + static_cast<size_t>(y) * target_.width() + span.x0;
        if (tinted.plain()) {
            for (int column : columns_) Store(*out, Blend(Load(*out), Load(in[column]))), ++out;
        } else {
            for (int column : columns_)
                Store(*out, Blend(Load(*out), tinted(Load(in[column])))), ++out;
        }
    }
}

// Walks the target pixels in the turned rectangle's bounding box and maps each back to the source,
// so enlarging leaves no holes.
void SoftwareCanvas::DrawRotated(const Source& source, RectF dst, Pixel tint, float rotation) {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    // Half the bounding box of the turned rectangle: 40 by 20 at 90 degrees reaches about 10
    // sideways and 20 up and down.
    const float reachX = (std::fabs(c) * dst.w + std::fabs(s) * dst.h) / 2;
    const float reachY = (std::fabs(s) * dst.w + std::fabs(c) * dst.h) / 2;
    const Span span = Visible(cx - reachX, cy - reachY, cx + reachX, cy + reachY);
    if (span.empty()) return;
    const Tint tinted(tint);
    Pixel* pixels = target_.MutableData();
    for (int y = span.y0; y < span.y1; ++y) {
        Pixel* row = pixels + static_cast<size_t>(y) * target_.width();
        const float dy = y + 0.5f - cy;
        for (int x = span.x0; x < span.x1; ++x) {
            // Turned back by the rotation into the unrotated rectangle.
            const float dx = x + 0.5f - cx;
            const float lx = c * dx + s * dy + dst.w / 2, ly = -s * dx + c * dy + dst.h / 2;
            if (lx < 0 || ly < 0 || lx >= dst.w || ly >= dst.h) continue;
            // Float rounding can lift a point just inside the far edge to source.w itself, hence
            // the limit.
            int u = std::min(static_cast<int>(lx * source.w / dst.w), source.w - 1);
            int v = std::min(static_cast<int>(ly * source.h / dst.h), source.h - 1);
            // Mirrored after turning back, so the flip follows the picture's own axis, not the
            // screen's.
            if (source.flipX) u = source.w - 1 - u;
            Store(row[x],
                  Blend(Load(row[x]), tinted(Load(source.picture.At(source.x + u, source.y + v)))));
        }
    }
}

}  // namespace engine
