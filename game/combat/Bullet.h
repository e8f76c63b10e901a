#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// A turret's bullet: flies in a straight line and goes back to the pool when its life ends.
class Bullet : public engine::Component {
  public:
    engine::RoutineHandle durationCor;
    // The owning turret's bullets in flight.
    std::vector<Bullet*>* list = nullptr;

    // Restarts the life timer.
    void Setting(float duration);
    // Straight flight from where it stands to `to` over `seconds`.
    void Fly(engine::Vec3 to, float seconds);
    void Stop() { flight_.Stop(); }

  private:
    void RemoveFromList();

    engine::TweenHandle flight_;
};

}  // namespace game
