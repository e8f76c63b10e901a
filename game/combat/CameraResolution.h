#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
}

namespace game {

// The game camera: follows the character, shakes on explosions and letterboxes the screen to a
// 9:16 picture. It drives the engine camera on its node.
class CameraResolution : public engine::Component, public engine::Singleton<CameraResolution> {
  public:
    struct Rect {
        float x = 0, y = 0, width = 1, height = 1;
    };

    engine::Node* targetTr = nullptr;
    engine::Vec3 offset{0, 0, -10};
    float followSpeed = 4;
    Rect viewport;  // the part of the screen the picture uses, in fractions of the screen

    void Awake() override;
    void FixedUpdate() override;

    // Fits the viewport to a 9:16 picture on a screen of that size.
    void SetScreenSize(float width, float height);
    void ShakeCamera(float time, float strength);
    // Puts the camera on its target at once.
    void JumpToTarget();

  private:
    engine::Camera* camera_ = nullptr;
};

}  // namespace game
