#pragma once

#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"

namespace engine {

// The picture of a run without a window: fills and scaled, tinted, rotated pictures blended
// straight into memory, as the window's renderer blends them. Every draw is cut to the picture
// and the clip first, so a sprite reaching far past the screen (a room's floor, a darkness mask)
// costs only the pixels that show.
class SoftwareCanvas {
  public:
    SoftwareCanvas(int width, int height);

    const Picture& picture() const { return target_; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    void SetClip(std::optional<RectF> clip);
    void Clear(Color c);  // every pixel, the clip aside
    void FillRect(RectF dst, Color c);
    // As Graphics::Draw: `src` in the picture's pixels, rotation in degrees clockwise about the
    // centre of dst, the nearest source pixel to each target pixel's centre.
    void Draw(const Picture& picture, RectF dst, Color tint, float rotation, bool flipX,
              std::optional<RectF> src);

  private:
    struct Span {
        int x0, y0, x1, y1;  // x1, y1 one past the end
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    struct Source {
        const Picture& picture;
        int x, y, w, h;  // the part drawn, inside the picture
        bool flipX;
    };
    // A rectangle's pixels (edges rounded to the nearest pixel line) inside the picture and the
    // clip.
    Span Visible(float x0, float y0, float x1, float y1) const;
    void DrawStraight(const Source& source, RectF dst, Pixel tint);
    void DrawRotated(const Source& source, RectF dst, Pixel tint, float rotation);

    Picture target_;
    Span clip_;
    std::vector<int> columns_;  // source column of each target column of a draw
};

}  // namespace engine
