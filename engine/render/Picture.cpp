/*
 * Keeps an image as rows of RGBA pixels in memory, with PNG loading and saving and simple drawing
 * on the CPU. The texture slot caches an upload of these pixels made by Graphics, so the methods
 * that change pixels, or hand out a pointer for it, empty the slot and the next draw uploads
 * afresh. FillRect and Draw go through Blend, which does the bounds check and the mixing.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

Picture::Picture(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_,
              Pixel{fill.R8(), fill.G8(), fill.B8(), fill.A8()}) {}

// The texture slot is deliberately not copied: the copy starts without a texture and gets its own
// when drawn.
Picture::Picture(const Picture& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

Picture& Picture::operator=(const Picture& other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    textureSlot_ = {};
    return *this;
}

std::optional<Picture> Picture::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Picture picture(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each one is found by pitch, not by width * 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), rgba->w,
                    &picture.pixels_[picture.Index(0, y)]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

bool Picture::SavePng(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void Picture::Set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = p;
    textureSlot_ = {};
}

void Picture::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
    Pixel& d = pixels_[Index(x, y)];
    float da = d.a / 255.f;
    // Half-opaque white over opaque black gives outA = 0.5 + 1 * 0.5 = 1 and channels of 0.5,
    // stored as 128. outA cannot be zero, because c.a is above zero here.
    float outA = c.a + da * (1 - c.a);
    auto mix = [&](float s, uint8_t dst) {
        float v = (s * c.a + dst / 255.f * da * (1 - c.a)) / outA;
        return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
         static_cast<uint8_t>(std::clamp(outA, 0.f, 1.f) * 255.f + 0.5f)};
    textureSlot_ = {};
}

void Picture::FillRect(int x, int y, int w, int h, Color c) {
    // Clipping first keeps the loops to pixels inside the picture; a rectangle wholly outside
    // leaves them empty.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) Blend(xx, yy, c);
}

void Picture::Draw(const Picture& src, int x, int y, Color tint) {
    for (int sy = 0; sy < src.height_; ++sy) {
        for (int sx = 0; sx < src.width_; ++sx) {
            Pixel p = src.At(sx, sy);
            if (p.a == 0) continue;
            Color c = Color::FromBytes(p.r, p.g, p.b, p.a) * tint;
            Blend(x + sx, y + sy, c);
        }
    }
}

Pixel* Picture::MutableData() {
    // The slot is emptied at the call, not at each write, so finish writing through the pointer
    // before the picture is next drawn.
    textureSlot_ = {};
    return pixels_.data();
}

}  // namespace engine
