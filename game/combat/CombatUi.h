#pragma once

namespace game {

// The field's calls into the interface: the travel screen, the darkness around the character
// and the bottom bar through the canvas (each skipped while its screen is not part of the
// build).
class CombatUi {
  public:
    // The travel screen for `duration` seconds; it lets go of the joystick.
    static void TravelTimerSetting(float duration);
    static void ShowFieldOfView(bool shown);
    static void BottomStateInit();
    static void UpdateBuffBox();
};

}  // namespace game
