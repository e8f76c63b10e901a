#pragma once
// Looking at the game's picture in tests: drawn headless on the software surface, with the camera
// put where the test wants to look, and read back by regions.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {

// The picture with the camera where it stands now.
inline engine::Picture DrawPicture(engine::Scene& scene) {
    engine::Renderer& renderer = engine::Renderer::Of(scene);
    if (!renderer.graphics()) renderer.UseSoftwareSurface();
    renderer.Render();
    return renderer.graphics()->ReadPixels();
}

// The picture with the camera over `centre` (the world point then drawn at the picture's centre).
inline engine::Picture PictureAt(engine::Scene& scene, engine::Vec3 centre) {
    engine::Camera* camera = engine::Renderer::Of(scene).camera();
    if (camera)
        camera->node().transform.position = {centre.x, centre.y,
                                             camera->node().transform.position.z};
    return DrawPicture(scene);
}

// Where a world point lands in the picture last drawn.
inline engine::Vec2 ScreenOf(engine::Scene& scene, engine::Vec3 world) {
    engine::Camera* camera = engine::Renderer::Of(scene).camera();
    return camera ? camera->WorldToScreen(world) : engine::Vec2{};
}

// The mean colour of the square of side 2 * half + 1 around (x, y).
inline engine::Color MeanColor(const engine::Picture& p, int x, int y, int half) {
    float r = 0, g = 0, b = 0;
    int n = 0;
    for (int yy = y - half; yy <= y + half; ++yy)
        for (int xx = x - half; xx <= x + half; ++xx) {
            if (xx < 0 || yy < 0 || xx >= p.width() || yy >= p.height()) continue;
            const engine::Pixel px = p.At(xx, yy);
            r += px.r, g += px.g, b += px.b, ++n;
        }
    if (n == 0) return {};
    return {r / n / 255, g / n / 255, b / n / 255, 1};
}

// How far apart two colours are, 0 (equal) to about 1.7.
inline float ColorDistance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

inline engine::Color ColorAt(const engine::Picture& p, int x, int y) {
    const engine::Pixel px = p.At(x, y);
    return engine::Color::FromBytes(px.r, px.g, px.b, px.a);
}

}  // namespace game
