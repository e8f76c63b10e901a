#pragma once
// Shows `widget` only while the pointer is held down on its owner (a hint over a held button).

#include "engine/scene/Component.h"

namespace game {

class OnPressWidget : public engine::Component {
  public:
    // Hides the widget and follows the presses of the owner's first interface widget.
    void Setting(engine::Node& shown);

    engine::Node* widget = nullptr;
};

}  // namespace game
