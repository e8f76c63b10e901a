#pragma once

#include "game/combat/Target.h"

namespace game {

class Player;

// A field object that hurts or slows the character; it cannot be hit itself.
class Hazard : public Target {
  protected:
    // The character, remembered by each setting-up.
    Player* player = nullptr;

    void RememberPlayer();
    float DistanceToPlayer() const;
    // One plain point of damage; dodge and immortality apply.
    void HitPlayer();
};

}  // namespace game
