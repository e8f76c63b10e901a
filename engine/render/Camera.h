#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Transform.h"

namespace engine {

// The orthographic view of the world: its node's position is the centre of the picture.
// It can follow a node and shake; the shake never moves the node itself.
class Camera : public Component {
  public:
    static constexpr float kPictureWidth = 540, kPictureHeight = 960;

    float orthographicSize = 8;  // half the picture's height in world units
    NodeRef target;
    float followSharpness = 0;  // 0 snaps to the target each frame; else 1/s of an easing
    Vec2 followOffset;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate(float dt) override;

    void Shake(float duration, float strength);
    Vec2 shakeOffset() const { return shakeOffset_; }

    float PixelsPerUnit() const { return kPictureHeight / (2 * orthographicSize); }
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    RectF VisibleWorld() const;  // x, y = lower-left corner, world units

  private:
    float shakeTime_ = 0, shakeDuration_ = 0, shakeStrength_ = 0;
    Vec2 shakeOffset_;
};

}  // namespace engine
