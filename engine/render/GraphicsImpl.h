#pragma once

// SDL side of Graphics; included by engine sources only.
#include <SDL.h>

#include <memory>

#include "engine/render/Graphics.h"
#include "engine/render/SoftwareCanvas.h"

namespace engine {

// One of two targets: a window's SDL renderer, or a canvas in memory.
struct Graphics::Impl {
    Impl(SDL_Renderer* renderer, int width, int height);
    Impl(int width, int height);  // the canvas
    ~Impl();

    SDL_Texture* TextureFor(const Picture& picture);
    // Where the picture lies in a window of this many pixels.
    SDL_Rect Letterbox(int outputWidth, int outputHeight) const;
    // The window's current picture at the logical size, bars cut off.
    Picture ReadWindowPicture() const;

    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SoftwareCanvas> canvas;  // the target, when there is no window
    int width = 0, height = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // textures outliving us skip the free
};

}  // namespace engine
