#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextSprite;
}

namespace game {

// A dark copy of a world text drawn just behind and below it, so that light numbers still read
// over light boxes. It follows the text, its size and its fading.
class TextShadow : public engine::Component {
  public:
    const engine::TextSprite* source = nullptr;

    void Awake() override;
    void LateUpdate(float dt) override;

  private:
    engine::TextSprite* shadow_ = nullptr;
};

}  // namespace game
