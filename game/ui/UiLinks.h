#pragma once
// The interface's calls into the managers of the field: sounds by index, the object pool's display
// switches and firework, and the joystick. Each goes to the manager of the calling screen's scene
// and is skipped while that manager is missing, so a screen can be made and tested on its own.

#include <cstdint>

#include "engine/scene/Transform.h"

namespace engine {
class Scene;
}

namespace game {

class UiLinks {
  public:
    static void PlayEffect(engine::Scene& scene, int32_t index);
    static void StopBGM(engine::Scene& scene);
    // Music on plays the lobby music; off stops it.
    static void SetBGMSound(engine::Scene& scene, bool isEnable);
    static void SetEffectSound(engine::Scene& scene, bool isEnable);
    // The pool's floating texts and switchable hit effects.
    static void SetFloatingT(engine::Scene& scene, bool isEnable);
    static void SetEffectT(engine::Scene& scene, bool isEnable);
    // Lets go of the joystick, as when a full-screen layer comes up under the thumb.
    static void ReleaseJoystick(engine::Scene& scene);
    static void SpawnFirework(engine::Scene& scene, engine::Vec3 position);
};

}  // namespace game
