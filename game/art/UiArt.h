#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Picture.h"

namespace game {

// The interface's own shapes: the green and red button faces ("Sprite/BtnGreen",
// "Sprite/BtnRed", stretched over the button) and the screen saver's drag handle.
class UiArt {
  public:
    static std::optional<engine::Picture> Paint(std::string_view path);
};

}  // namespace game
