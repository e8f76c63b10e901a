#pragma once

#include <cstdint>

#include "engine/input/Key.h"

namespace engine {

// The window host's key codes (SDL_Keycode) to the game's keys.
class SdlKeys {
  public:
    // Key::Count for a key the game does not use.
    static Key FromKeycode(int32_t sdlKeycode);
};

}  // namespace engine
