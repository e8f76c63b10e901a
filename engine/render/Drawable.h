#pragma once

#include <cstdint>

#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace engine {

class AssetLibrary;
class Camera;
class Picture;
class TextRenderer;

// What a world drawable needs to draw itself.
struct WorldDrawContext {
    Graphics& graphics;
    AssetLibrary& assets;
    TextRenderer& text;
    const Camera& camera;
    RectF screen;  // the whole picture, for culling
};

// Base of everything drawn in the world (sprites, world texts). Registers with the scene's
// Renderer while its node is active; the renderer sorts by `sortingOrder` (a sorting group
// above it sorts the group as one, see SortingGroup).
class Drawable : public Component {
  public:
    int32_t sortingOrder = 0;
    bool enabled = true;  // a disabled drawable stays registered but is not drawn

    void OnEnable() override;
    void OnDisable() override;

    // False when nothing was drawn (off screen, no picture).
    virtual bool Draw(WorldDrawContext& ctx) = 0;
    // Texture identity for batching equal orders; null when unknown.
    virtual const void* BatchKey() const { return nullptr; }

  private:
    friend class Renderer;
    int32_t rendererSlot_ = -1;  // index in the renderer's list while registered
};

}  // namespace engine
