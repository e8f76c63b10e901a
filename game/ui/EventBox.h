#pragma once
// The event notice window; no content logic.

#include "engine/scene/Singleton.h"
#include "game/ui/PlainWindow.h"

namespace game {

class EventBox : public PlainWindow, public engine::Singleton<EventBox> {
  public:
    void Awake() override;
};

}  // namespace game
