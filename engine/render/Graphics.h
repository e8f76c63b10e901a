#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Picture.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
    bool Overlaps(const RectF& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// Draws into a picture of fixed logical size (540 x 960 for the game), y down, in pixels.
// The same drawing code runs into a window or into a software surface that needs no display.
class Graphics {
  public:
    struct Impl;

    // A software surface: headless runs, tests and screenshots.
    static std::unique_ptr<Graphics> CreateSoftware(int width, int height);
    explicit Graphics(std::unique_ptr<Impl> impl);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int width() const;
    int height() const;

    void Clear(Color c);
    void FillRect(RectF dst, Color c);
    // `src` in the picture's pixels (whole picture when empty); rotation in degrees about the
    // centre of dst, clockwise on screen.
    void Draw(const Picture& picture, RectF dst, Color tint = colors::kWhite, float rotation = 0,
              bool flipX = false, std::optional<RectF> src = std::nullopt);
    void SetClip(std::optional<RectF> clip);
    void Present();

    Picture ReadPixels() const;
    bool Screenshot(const std::string& path) const;  // PNG

    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
