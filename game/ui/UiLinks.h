#pragma once
// The shell's calls into the managers of the field: sounds by index, the object pool's display
// switches and firework, and the joystick. Each call is skipped while its manager is missing, so
// a screen can be made and tested on its own.

#include <cstdint>

#include "engine/scene/Transform.h"

namespace game {

class UiLinks {
public:
    static void PlayEffect(int32_t index);
    static void StopBGM();
    // Music on plays the lobby music; off stops it.
    static void SetBGMSound(bool isEnable);
    static void SetEffectSound(bool isEnable);
    // The pool's floating texts and switchable hit effects.
    static void SetFloatingT(bool isEnable);
    static void SetEffectT(bool isEnable);
    // Lets go of the joystick, as when a full-screen layer comes up under the thumb.
    static void ReleaseJoystick();
    static void SpawnFirework(engine::Vec3 position);
};

}  // namespace game
