#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

// A particle effect: plays when its object is activated and deactivates the object when it has
// finished (after `duration`; 0 plays until switched off), which hands it back to its stock.
class Effect : public engine::Component {
  public:
    float duration = 1.0f;
    int32_t playCount = 0;  // times started, for a game that shows no particles

    void OnEnable() override;
    // Moves the effect in a straight line from where it stands to `to` over `seconds`.
    void Fly(engine::Vec3 to, float seconds);
};

}  // namespace game
