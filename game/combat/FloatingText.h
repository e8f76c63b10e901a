#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class TextSprite;
}

namespace game {

// A number or word that rises over the field for a moment and hides itself.
class FloatingText : public engine::Component {
  public:
    engine::TextSprite* text = nullptr;  // found among the children when made

    void Awake() override;
    // Hides the text (back to the pool).
    void Remove();

  protected:
    void Show(engine::Vec3 pos, std::string text, engine::Color color, float size, float rise,
              float riseTime, float life);
};

}  // namespace game
