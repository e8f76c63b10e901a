/*
 * Eases the camera toward its target in fixed steps and works out the letterboxed viewport.
 */
#include "game/combat/CameraResolution.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace game {

namespace {
constexpr float kStep = 0.02f;
}

void CameraResolution::Awake() {
    RegisterSingleton();
    camera_ = node().GetComponent<engine::Camera>();
    SetScreenSize(engine::Camera::kPictureWidth, engine::Camera::kPictureHeight);
}

void CameraResolution::SetScreenSize(float width, float height) {
    // 0.5625 is 9/16, so a is below 1 on screens narrower than the picture.
    float a = (width / height) / 0.5625f;
    if (a < 1) {
        // 1080 x 2400 gives a = 0.8, with bars of 0.1 above and below.
        viewport = {0, (1 - a) / 2, 1, a};
    } else {
        // 1200 x 1600 gives a = 4/3: width 0.75, with bars of 0.125 at the sides.
        viewport = {(1 - 1 / a) / 2, 0, 1 / a, 1};
    }
}

void CameraResolution::FixedUpdate() {
    if (!targetTr) return;
    engine::Vec3 goal = targetTr->WorldPosition() + offset;
    engine::Vec3& p = node().transform.position;
    // Speed 4 closes 0.08 of the gap per step; the cap keeps high speeds from overshooting.
    float k = std::min(followSpeed * kStep, 1.0f);
    p = p + (goal - p) * k;
}

void CameraResolution::JumpToTarget() {
    if (targetTr) node().transform.position = targetTr->WorldPosition() + offset;
}

void CameraResolution::ShakeCamera(float time, float strength) {
    if (camera_) camera_->Shake(time, strength);
}

}  // namespace game
