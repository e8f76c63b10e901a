#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Picture.h"

namespace game {

// The interface's own shapes: the green and red button faces ("Sprite/BtnGreen",
// "Sprite/BtnRed", stretched over the button), the screen saver's drag handle and the floating
// joystick's base and knob.
class UiArt {
  public:
    static std::optional<engine::Picture> Paint(std::string_view path);
};

}  // namespace game
