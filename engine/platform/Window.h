#pragma once
// The game's window: portrait 9:16, resizable, sharp on high-density screens. The picture keeps
// its logical size (540 x 960) and is scaled into the window with bars where the shapes differ.

#include <memory>
#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "창고";
    int height = 0;     // window height in screen points; 0 fits the display
    bool vsync = true;  // present at the display's rate
};

class Window {
  public:
    // Throws std::runtime_error when there is no display to open a window on.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Graphics drawing into this window at the logical size. Destroy it before the window.
    std::unique_ptr<Graphics> CreateGraphics(int logicalWidth = 540, int logicalHeight = 960);

    bool vsync() const { return vsync_; }
    SDL_Window* handle() const { return window_; }

  private:
    SDL_Window* window_ = nullptr;
    bool vsync_ = true;
};

}  // namespace engine
