#pragma once

#include <cstdint>

#include "game/combat/FloatingText.h"

namespace game {

// A hit amount ("12T" for stacks) or the dodge word over the one hit.
class FloatingDamage : public FloatingText {
  public:
    void Setting(engine::Vec3 pos, int64_t damage, bool isStackDamage, engine::Color color,
                 float size);
    void DodgeSetting(engine::Vec3 pos);

  private:
    void Place(engine::Vec3 pos, std::string text, engine::Color color, float size);
};

}  // namespace game
