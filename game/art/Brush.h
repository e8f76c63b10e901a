#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"

namespace game {

// A colour from hue (turns, wrapping), saturation and value, all 0..1.
engine::Color Hsv(float hue, float saturation, float value, float alpha = 1);
// `c` darkened (k < 1) or lightened (k > 1) channel by channel.
engine::Color Shade(engine::Color c, float k);

// Paints soft-edged shapes into a picture, in its pixels (y down): the game's own scenery art.
class Brush {
  public:
    explicit Brush(engine::Picture& picture) : picture_(picture) {}

    void Ellipse(float cx, float cy, float rx, float ry, engine::Color c);
    // An ellipse's outline `width` pixels wide, centred on the ellipse's edge.
    void Ring(float cx, float cy, float rx, float ry, float width, engine::Color c);
    void RoundRect(float x, float y, float w, float h, float radius, engine::Color c);
    // A convex or concave polygon (even-odd rule).
    void Polygon(const std::vector<engine::Vec2>& points, engine::Color c);
    // A stroke with round ends.
    void Line(engine::Vec2 from, engine::Vec2 to, float width, engine::Color c);
    // A light fading from `c` at the centre to nothing at radius r.
    void Glow(float cx, float cy, float r, engine::Color c);
    // Plain rectangles, pixel-aligned (tiles, planks, bricks).
    void Rect(int x, int y, int w, int h, engine::Color c) { picture_.FillRect(x, y, w, h, c); }

    engine::Picture& picture() { return picture_; }

  private:
    // Blends `c` over every pixel of the box by the share of its 4 x 4 samples that `inside` keeps.
    template <class Inside>
    void Cover(float x0, float y0, float x1, float y1, Inside inside, engine::Color c);

    engine::Picture& picture_;
};

}  // namespace game
