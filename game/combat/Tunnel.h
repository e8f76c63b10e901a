#pragma once

#include "game/combat/Target.h"

namespace game {

// A secret tunnel entrance on a stage: walking in moves the character to the tunnel room.
class Tunnel : public Target {
  public:
    // The glitter that marks the entrance, shown with the shiny-tunnel dish.
    engine::Node* shinyE = nullptr;

    void Awake() override;
    void Setting();
    void OnTriggerEnter(engine::Node& other) override;
};

}  // namespace game
