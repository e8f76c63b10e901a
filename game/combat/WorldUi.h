#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

namespace game {

// The field's calls into the interface: the travel screen, the darkness around the character
// and the bottom bar through the canvas (each skipped while its screen is not part of the
// build), and the top menu's area timer and screen-saver button, which no screen shows yet and
// which are kept here, a scene service, for the headless game to show.
class WorldUi {
public:
    // The scene's service, made on first use.
    static WorldUi& Of(engine::Scene& scene);

    int32_t areaTimer = 0;  // seconds of the area's timer, 0 when stopped
    bool screenSaverBtn = false;

    // The travel screen for `duration` seconds; it lets go of the joystick.
    static void TravelTimerSetting(float duration);
    static void ShowFieldOfView(bool shown);
    static void BottomStateInit();
    static void UpdateBuffBox();
};

}  // namespace game
