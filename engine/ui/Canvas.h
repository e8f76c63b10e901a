#pragma once

#include <cstdint>

#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

// The root of an interface tree, covering the whole picture (540 x 960). Canvases draw above
// the world in `sortingOrder`, then in the order they were made.
class Canvas : public Component {
  public:
    static constexpr float kWidth = 540, kHeight = 960;

    int32_t sortingOrder = 0;

    void Awake() override;
    void OnDestroy() override;

    static RectF FullRect() { return {0, 0, kWidth, kHeight}; }
    // The rectangle of any node under a canvas (the full picture for the canvas itself).
    static RectF ScreenRectOf(const Node& node);
};

}  // namespace engine::ui
