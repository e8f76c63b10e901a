#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A horizontal bar whose value follows the pointer while pressed.
class Slider : public Widget {
  public:
    Slider() { raycastTarget = true; }

    // Changing the range leaves value_ as it is until the next SetValue.
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    // Stops pointer input only; SetValue from code still works.
    bool interactable = true;
    Color fillColor{0.3f, 0.65f, 1, 1};

    // The game operation the value change runs, named for scripts (as on buttons).
    std::string handler;

    float value() const { return value_; }
    void SetValue(float v);  // clamped; listeners hear changes only
    void AddListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }
    // Names the handler and adds it as a listener.
    void Bind(std::string handlerName, std::function<void(float)> fn);

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void PointerDown(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  private:
    void SetFromPointer(float x);

    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine::ui
