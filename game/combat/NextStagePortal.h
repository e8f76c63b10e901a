#pragma once

#include "engine/scene/Component.h"

namespace game {

// The portal to the next room of the floor.
class NextStagePortal : public engine::Component {
  public:
    void OnTriggerEnter(engine::Node& other) override;
};

}  // namespace game
