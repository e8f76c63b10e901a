#pragma once

#include <cstdint>

#include "game/combat/FloatingText.h"

namespace game {

// "+gold" over a collected gold piece.
class FloatingGold : public FloatingText {
  public:
    void Setting(engine::Vec3 pos, int64_t gold);
};

}  // namespace game
