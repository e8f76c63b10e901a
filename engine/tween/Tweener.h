#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Random.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Node;

// The tweens of one node: its transform, or any value of its components (a sprite's colour,
// an image's fill amount, a panel's height), over a duration of scene time. Each tween is a
// routine of this component, so switching the node off or destroying it stops its tweens where
// they are (a pooled object comes back out with none running). An inactive node starts none.
// Start values are taken when the tween starts; two tweens of the same value fight, the later
// one writing last.
class Tweener : public Component {
  public:
    static Tweener& Of(Node& node);  // the node's, added on first use

    void Awake() override;

    // The local position / scale.
    TweenHandle MoveTo(Vec3 to, float duration, Ease ease = Ease::OutQuad);
    TweenHandle ScaleTo(Vec3 to, float duration, Ease ease = Ease::OutQuad);
    // Swings by up to `punch` and settles back where it began, fading: `vibrato` half-swings
    // over the duration, `elasticity` (0..1) how far each swing back goes past the start.
    TweenHandle PunchPosition(Vec3 punch, float duration, int32_t vibrato = 10,
                              float elasticity = 1);
    TweenHandle PunchScale(Vec3 punch, float duration, int32_t vibrato = 10, float elasticity = 1);
    // Jolts the position in x and y by up to `strength`, `vibrato` jolts a second, fading,
    // and ends where it began.
    TweenHandle ShakePosition(float duration, float strength, int32_t vibrato = 10);
    // A colour held by one of this node's components: ColorTo(sprite.color, red, 1.8f).
    TweenHandle ColorTo(Color& color, Color to, float duration, Ease ease = Ease::OutQuad);
    // Any value from `from` to `to`, handed to `apply` each frame (float, Vec2, Vec3, Color).
    template <class T>
    TweenHandle Value(T from, T to, float duration, std::function<void(const T&)> apply,
                      Ease ease = Ease::OutQuad);

  private:
    // Runs `apply` with linear progress: 0 (or 1 for no duration) at once, then each frame.
    TweenHandle Run(float duration, std::function<void(float)> apply);
    Routine TweenCor(std::shared_ptr<TweenState> state, int64_t startMicros, int64_t micros);
    TweenHandle Punch(Vec3& value, Vec3 punch, float duration, int32_t vibrato, float elasticity);

    Random jolts_{
        0};  // shake directions: not the game's random source, whose draws they would shift
};

namespace tween_detail {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
}  // namespace tween_detail

template <class T>
TweenHandle Tweener::Value(T from, T to, float duration, std::function<void(const T&)> apply,
                           Ease ease) {
    return Run(duration, [from, to, ease, apply = std::move(apply)](float p) {
        apply(p >= 1 ? to : tween_detail::Lerp(from, to, Easing::Apply(ease, p)));
    });
}

}  // namespace engine
