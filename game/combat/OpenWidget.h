#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/ui/EnumWidget.h"

namespace game {

// A lobby beacon: walking onto it opens its menu.
class OpenWidget : public engine::Component {
  public:
    EnumWidget enumWidget = EnumWidget::INVENTORY;

    void OnTriggerEnter(engine::Node& other) override;
};

}  // namespace game
