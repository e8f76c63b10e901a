#pragma once
// The darkness of dark areas: the screen is dark but for a round clearing in the middle, where
// the camera keeps the character. The node's scale sizes the clearing; touches pass through.

#include <memory>

#include "engine/render/Color.h"
#include "engine/ui/Widget.h"

namespace engine {
class Picture;
}

namespace game {

class VisionMask : public engine::ui::Widget {
  public:
    engine::Color color{0, 0, 0, 0.92f};

    void Draw(engine::ui::UiDrawContext& ctx, const engine::RectF& rect) override;

  private:
    std::shared_ptr<const engine::Picture> clearing_;  // made on the first draw
};

}  // namespace game
