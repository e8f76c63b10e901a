#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Graphics.h"

namespace engine {

class AssetLibrary;
class Camera;
class Drawable;
class Scene;
class TextRenderer;

// The scene's picture: world drawables through the main camera, sorted by order, then the
// interface on top. Without graphics (a headless run that asks for no picture) it draws nothing.
class Renderer {
  public:
    struct Stats {
        int32_t drawn = 0, culled = 0;
    };

    static Renderer& Of(Scene& scene);

    explicit Renderer(Scene& scene);
    ~Renderer();

    void SetGraphics(std::unique_ptr<Graphics> graphics);
    Graphics* graphics() { return graphics_.get(); }
    // A software picture of the game's size: screenshots without a display.
    void UseSoftwareSurface(int width = 540, int height = 960);

    TextRenderer& text();
    AssetLibrary& assets();

    void SetCamera(Camera* camera) { camera_ = camera; }
    Camera* camera() const { return camera_; }

    void Add(Drawable& d);
    void Remove(Drawable& d);
    size_t registeredCount() const { return drawables_.size(); }

    // Draws one frame into the graphics (when there are any).
    void Render();
    // Draws a frame into the picture (a software one is made when there are no graphics) and
    // writes it as PNG.
    bool Screenshot(const std::string& path);

    Color background{0.13f, 0.14f, 0.17f, 1};
    const Stats& stats() const { return stats_; }

  private:
    struct Entry {
        Drawable* drawable;
        uint64_t sequence;
    };
    void DrawWorld();

    Scene& scene_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<TextRenderer> text_;
    Camera* camera_ = nullptr;
    std::vector<Entry> drawables_;
    uint64_t nextSequence_ = 0;
    Stats stats_;
};

}  // namespace engine
