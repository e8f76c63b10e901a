#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/GraphicsImpl.h"

namespace engine {

namespace {

constexpr int kDefaultHeight = 960;

// Nine tenths of the usable display height, so the title bar and task bar fit.
int FittedHeight() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kDefaultHeight;
    return std::max(320, usable.h * 9 / 10);
}

// Without a display SDL falls back to drivers that show nothing; unless one was asked for (tests
// do), a window that nobody can see is no window at all.
bool ShowsNothing() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested && *requested) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "offscreen" || driver == "dummy";
}

constexpr const char* kNoDisplayHint = " (run it on a desktop, under xvfb-run, or with --headless)";

}  // namespace

Window::Window(const WindowOptions& options) : vsync_(options.vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError() + kNoDisplayHint);
    if (ShowsNothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("no display to open the window on") + kNoDisplayHint);
    }
    // Scaled pictures look smoother filtered; text is drawn at logical size either way.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    int height = options.height > 0 ? options.height : FittedHeight();
    int width = height * 9 / 16;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<Graphics> Window::CreateGraphics(int logicalWidth, int logicalHeight) {
    Uint32 flags = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer)
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The logical size letterboxes the picture and maps pointer events back into it.
    SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    return std::make_unique<Graphics>(
        std::make_unique<Graphics::Impl>(renderer, logicalWidth, logicalHeight));
}

}  // namespace engine
