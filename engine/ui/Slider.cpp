/*
 * Maps the pointer's x across the widget to a value, and the value back to a fill and knob
 * position. Pointer and code changes alike end in SetValue, which clamps, rounds and tells
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::SetValue(float v) {
    // Sorting the limits allows a reversed range, such as minValue 10 and maxValue 0, where
    // std::clamp needs them in order.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Stops repeat calls while a drag stays on one value, and ends the recursion if a listener
    // sets the same value again.
    if (v == value_) return;
    value_ = v;
    auto listeners = listeners_;
    for (auto& fn : listeners) fn(v);
}

void Slider::Bind(std::string handlerName, std::function<void(float)> fn) {
    handler = std::move(handlerName);
    AddListener(std::move(fn));
}

void Slider::SetFromPointer(float x) {
    if (!interactable) return;
    RectF r = ScreenRect();
    if (r.w <= 0) return;
    float t = std::clamp((x - r.x) / r.w, 0.f, 1.f);
    // For a range of 0 to 10, a pointer three quarters along gives 7.5, which wholeNumbers rounds
    // to 8.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::PointerDown(const PointerEvent& e) {
    SetFromPointer(e.position.x);
}
void Slider::Drag(const PointerEvent& e) {
    SetFromPointer(e.position.x);
}

void Slider::Draw(UiDrawContext& ctx, const RectF& r) {
    float span = maxValue - minValue;
    // An empty range draws the knob at the left end instead of dividing by zero.
    float t = span != 0 ? (value_ - minValue) / span : 0;
    float trackH = std::max(6.f, r.h * 0.3f);
    RectF track{r.x, r.y + (r.h - trackH) / 2, r.w, trackH};
    ctx.graphics.FillRect(track, Color{0.25f, 0.25f, 0.3f, 1});
    ctx.graphics.FillRect({track.x, track.y, track.w * t, track.h}, fillColor);
    float knob = r.h * 0.9f;
    ctx.graphics.FillRect({r.x + r.w * t - knob / 2, r.y + (r.h - knob) / 2, knob, knob},
                          Color{0.95f, 0.95f, 0.95f, 1});
}

}  // namespace engine::ui
