#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// An RGBA picture in memory: loaded art, a generated placeholder, rendered text or a screenshot.
// A picture drawn by Graphics keeps its texture with it; any change drops that texture.
class Picture {
  public:
    Picture(int width, int height, Color fill = colors::kClear);
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;

    static std::optional<Picture> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p);
    // Source-over blend of one pixel; out-of-bounds writes are ignored.
    void Blend(int x, int y, Color c);
    void FillRect(int x, int y, int w, int h, Color c);
    // Source-over blend of `src` with its top-left at (x, y), each pixel multiplied by `tint`.
    void Draw(const Picture& src, int x, int y, Color tint = colors::kWhite);
    const Pixel* data() const { return pixels_.data(); }
    Pixel* MutableData();

    // Used by Graphics: the texture made from this picture, valid while `owner` matches.
    struct TextureSlot {
        const void* owner = nullptr;
        std::shared_ptr<void> texture;
    };
    TextureSlot& textureSlot() const { return textureSlot_; }

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    mutable TextureSlot textureSlot_;
};

}  // namespace engine
