/*
 * Turns world positions into picture pixels and back, around the node's position plus a shake
 * offset. LateUpdate first moves the node towards the target, then works out the shake offset that
 * both conversions read; Shake only sets the timer and strength. The renderer holds one camera,
 * claimed in Awake and released in OnDestroy.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

void Camera::Awake() {
    Renderer& renderer = Renderer::Of(scene());
    // A camera that is already set stays; one that wakes later does not replace it.
    if (!renderer.camera()) renderer.SetCamera(this);
}

void Camera::OnDestroy() {
    Renderer& renderer = Renderer::Of(scene());
    if (renderer.camera() == this) renderer.SetCamera(nullptr);
}

void Camera::LateUpdate(float dt) {
    if (Node* t = target.Get()) {
        Vec3 goal = t->WorldPosition();
        goal.x += followOffset.x;
        goal.y += followOffset.y;
        Vec3 pos = node().WorldPosition();
        // The exponential keeps the easing independent of the frame rate: with sharpness 5 and dt
        // 0.1, k is about 0.39 of the remaining way.
        float k = followSharpness > 0 ? 1 - std::exp(-followSharpness * dt) : 1;
        node().SetWorldPosition(
            {pos.x + (goal.x - pos.x) * k, pos.y + (goal.y - pos.y) * k, pos.z});
    }
    if (shakeTime_ > 0) {
        shakeTime_ = std::max(0.f, shakeTime_ - dt);
        float decay = shakeDuration_ > 0 ? shakeTime_ / shakeDuration_ : 0;
        // A fixed wobble of time rather than random draws: the scene's random source belongs
        // to the game's rules and must not move with the camera.
        float t = shakeTime_ * 60;
        shakeOffset_ = {std::sin(t * 2.1f) * shakeStrength_ * decay,
                        std::cos(t * 2.9f) * shakeStrength_ * decay};
    } else {
        shakeOffset_ = {};
    }
}

void Camera::Shake(float duration, float strength) {
    shakeDuration_ = shakeTime_ = std::max(duration, 0.f);
    shakeStrength_ = strength;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec3 c = node().WorldPosition();
    float ppu = PixelsPerUnit();
    // With orthographicSize 8 a unit is 960 / 16 = 60 pixels, so a point one unit right of and
    // above the centre lands at (330, 420) without shake.
    return {(world.x - c.x - shakeOffset_.x) * ppu + kPictureWidth / 2,
            kPictureHeight / 2 - (world.y - c.y - shakeOffset_.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    Vec3 c = node().WorldPosition();
    float ppu = PixelsPerUnit();
    return {(screen.x - kPictureWidth / 2) / ppu + c.x + shakeOffset_.x,
            (kPictureHeight / 2 - screen.y) / ppu + c.y + shakeOffset_.y, 0};
}

RectF Camera::VisibleWorld() const {
    Vec3 c = node().WorldPosition();
    float halfW = kPictureWidth / 2 / PixelsPerUnit();
    return {c.x - halfW, c.y - orthographicSize, 2 * halfW, 2 * orthographicSize};
}

}  // namespace engine
