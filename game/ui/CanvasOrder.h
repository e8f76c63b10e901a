#pragma once
// Drawing order of the screens' canvases, bottom to top. The dialog stays above everything so a
// failure can always be read, even over the start screen or the loading overlay.

#include <cstdint>

namespace game::canvas_order {

inline constexpr int32_t kFieldOfView = 0;  // the darkness around the character, the hit flash
inline constexpr int32_t kHud = 10;         // joystick, status bars, top menu
inline constexpr int32_t kMenu = 20;        // every menu the switch opens
inline constexpr int32_t kTutorial = 30;
inline constexpr int32_t kOption = 40;
inline constexpr int32_t kScreenSaver = 50;
inline constexpr int32_t kCover = 60;
inline constexpr int32_t kTravel = 70;
inline constexpr int32_t kLoading = 80;
inline constexpr int32_t kMessage = 90;

}  // namespace game::canvas_order
