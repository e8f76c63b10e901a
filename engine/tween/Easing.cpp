/*
 * Maps linear progress to eased progress with one polynomial per curve.
 */
#include "engine/tween/Easing.h"

namespace engine {

float Easing::Apply(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0) return 0;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves meet at t = 0.5, where each gives 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result is about 1.088, already past the target.
            return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
        }
    }
    return t;
}

}  // namespace engine
