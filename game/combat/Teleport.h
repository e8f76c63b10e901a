#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

// A passage of the scene that sends the character to `arriveTr`; the tunnel exit also clears
// the tunnel it came from.
class Teleport : public engine::Component {
  public:
    engine::Node* arriveTr = nullptr;
    bool isSound = false;
    int32_t effectSoundIndex = 32;
    bool isTunnel = false;

    void OnTriggerEnter(engine::Node& other) override;

  private:
    void LeaveTunnel();
};

}  // namespace game
