#pragma once
// The bank's window. It holds no content logic yet; the switch opens and closes it.

#include "engine/scene/Singleton.h"
#include "game/ui/PlainWindow.h"

namespace game {

class Bank : public PlainWindow, public engine::Singleton<Bank> {
  public:
    void Awake() override;
    // The switch's filling step when the bank opens; there is nothing to fill.
    void Init() {}
};

}  // namespace game
