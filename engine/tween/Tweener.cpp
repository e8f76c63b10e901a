/*
 * Animates values as routines. Punches and shakes build a function of linear progress, and Run
 * wraps it in a TweenState that TweenCor drives once per frame until progress reaches 1; the move,
 * scale and colour tweens go through Value with a setter. These functions hold references to the
 * animated value, so it must outlive the tween.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

Tweener& Tweener::Of(Node& node) {
    if (auto* existing = node.GetComponent<Tweener>()) return *existing;
    return node.AddComponent<Tweener>();
}

void Tweener::Awake() {
    jolts_ = Random(static_cast<uint32_t>(node().id()));
}

TweenHandle Tweener::MoveTo(Vec3 to, float duration, Ease ease) {
    Vec3& position = node().transform.position;
    return Value<Vec3>(
        position, to, duration, [&position](const Vec3& v) { position = v; }, ease);
}

TweenHandle Tweener::ScaleTo(Vec3 to, float duration, Ease ease) {
    Vec3& scale = node().transform.scale;
    return Value<Vec3>(
        scale, to, duration, [&scale](const Vec3& v) { scale = v; }, ease);
}

TweenHandle Tweener::ColorTo(Color& color, Color to, float duration, Ease ease) {
    return Value<Color>(
        color, to, duration, [&color](const Color& c) { color = c; }, ease);
}

TweenHandle Tweener::PunchPosition(Vec3 punch, float duration, int32_t vibrato, float elasticity) {
    return Punch(node().transform.position, punch, duration, vibrato, elasticity);
}

TweenHandle Tweener::PunchScale(Vec3 punch, float duration, int32_t vibrato, float elasticity) {
    return Punch(node().transform.scale, punch, duration, vibrato, elasticity);
}

// Each unit of vibrato is half a sine wave, fading linearly to zero. With vibrato 2, the offset is
// 0.75 of punch at p = 0.25 and -0.25 of it, times elasticity, at p = 0.75. Elasticity 0 removes
// the swing past the start.
TweenHandle Tweener::Punch(Vec3& value, Vec3 punch, float duration, int32_t vibrato,
                           float elasticity) {
    const Vec3 base = value;
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    return Run(duration, [&value, base, punch, swings, back](float p) {
        float swing = std::sin(std::numbers::pi_v<float> * swings * p);
        if (swing < 0) swing *= back;
        value = base + punch * (swing * (1 - p));
    });
}

TweenHandle Tweener::ShakePosition(float duration, float strength, int32_t vibrato) {
    // Jolt k lies at a random angle, its reach falling off linearly; the first and last points
    // are the start, so the shake begins and ends there.
    const int32_t jolts =
        std::max(1, static_cast<int32_t>(std::lround(duration * static_cast<float>(vibrato))));
    // One more point than jolts: 0.5 s at vibrato 10 gives 5 jolts and 6 points, the first jolt
    // reaching 0.8 of strength. A single jolt has only its two end points and does not move.
    std::vector<Vec3> points(static_cast<size_t>(jolts) + 1);
    for (int32_t k = 1; k < jolts; ++k) {
        float angle = jolts_.Range(0.0f, 2 * std::numbers::pi_v<float>);
        float reach = strength * (1 - static_cast<float>(k) / static_cast<float>(jolts));
        points[static_cast<size_t>(k)] = {std::cos(angle) * reach, std::sin(angle) * reach, 0};
    }
    Vec3& position = node().transform.position;
    const Vec3 base = position;
    return Run(duration, [&position, base, points = std::move(points), jolts](float p) {
        float at = p * static_cast<float>(jolts);
        // At p = 1, at equals jolts; the cap keeps k + 1 in range and makes within 1, which lands
        // on the last point.
        size_t k = std::min(static_cast<size_t>(at), static_cast<size_t>(jolts) - 1);
        float within = at - static_cast<float>(k);
        position = base + tween_detail::Lerp(points[k], points[k + 1], within);
    });
}

TweenHandle Tweener::Run(float duration, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->apply = std::move(apply);
    int64_t micros = std::max<int64_t>(0, SecondsToMicros(duration));
    // Counts from the scheduler's logical time, so a tween started after a wait begins at the
    // moment that wait fell due, not at the later frame.
    state->routine = StartRoutine(TweenCor(state, scene().scheduler().nowMicros(), micros));
    return TweenHandle(state);
}

// The state is passed by value so that the coroutine frame shares ownership of it across waits.
Routine Tweener::TweenCor(std::shared_ptr<TweenState> state, int64_t startMicros, int64_t micros) {
    auto progress = [this, startMicros, micros] {
        if (micros == 0) return 1.0f;
        // Divided in double, since float cannot hold large microsecond counts exactly.
        double done =
            static_cast<double>(scene().timeMicros() - startMicros) / static_cast<double>(micros);
        return static_cast<float>(std::clamp(done, 0.0, 1.0));
    };
    float p = progress();
    state->apply(p);  // at once: a zero-length tween lands now, though it ends next frame
    do {
        co_await NextFrame();
        p = progress();
        // The end value is left to Finish, so it is not applied here as well.
        if (p < 1) state->apply(p);
    } while (p < 1);
    state->Finish();
}

}  // namespace engine
