#pragma once

#include <cstdint>

namespace engine {

// The keys the game reacts to on desktop. The window host maps its key codes to these
// (SdlKeys::FromKeycode); every other key is ignored.
enum class Key : uint8_t { Left, Right, Up, Down, A, D, W, S, Escape, Enter, Space, Count };

}  // namespace engine
