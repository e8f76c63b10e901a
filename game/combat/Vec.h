#pragma once

#include <cmath>

#include "engine/scene/Transform.h"

namespace game {

// Distance in all three axes.
inline float Distance(const engine::Vec3& a, const engine::Vec3& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Distance in the plane (x, y).
inline float PlaneDistance(const engine::Vec3& a, const engine::Vec3& b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Angle in degrees of the direction from `from` to `to`, around the view axis.
inline float AngleTo(const engine::Vec3& from, const engine::Vec3& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

}  // namespace game
