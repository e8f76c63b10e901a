#pragma once
// The shell's calls into what other parts of the game own: sounds, the object pool's display
// switches and the joystick. Sounds go to the scene's audio by index; the pool's switches, the
// firework and the joystick go to their managers once those are part of the build.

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
    // Music on plays the lobby music (0); off stops it.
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
