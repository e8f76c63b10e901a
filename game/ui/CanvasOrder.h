#pragma once
// Drawing order of the screens' canvases, bottom to top. The dialog stays above everything so a
// failure can always be read, even over the start screen or the loading overlay.

#include <cstdint>

namespace game::canvas_order {

inline constexpr int32_t kFieldOfView = 0;  // the darkness around the character, the hit flash
inline constexpr int32_t kHud = 10;         // joystick, status bars and hearts
// The tutorial's task line and its reward box: over the field and the bars, under every panel
// and window, so that it never hides a window's title.
inline constexpr int32_t kTutorial = 14;
inline constexpr int32_t kTopMenu = 16;  // the top menu and its panels (training, stat sheet)
inline constexpr int32_t kMenu = 20;     // every menu the switch opens
inline constexpr int32_t kOption = 40;
inline constexpr int32_t kScreenSaver = 50;
inline constexpr int32_t kCover = 60;
inline constexpr int32_t kTravel = 70;
inline constexpr int32_t kLoading = 80;
inline constexpr int32_t kMessage = 90;

}  // namespace game::canvas_order
