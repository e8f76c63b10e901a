#pragma once

namespace engine {

// How a tween's progress is shaped over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

class Easing {
  public:
    // Eased progress for linear progress t in [0, 1]: 0 at 0 and exactly 1 at 1 (OutBack
    // overshoots past 1 on the way).
    static float Apply(Ease ease, float t);
};

}  // namespace engine
