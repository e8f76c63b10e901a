#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off box. Setting the value calls the change listeners every time, also when the value
// stays the same: screens rely on that call when they load their stored settings.
class Toggle : public Selectable {
  public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void Bind(std::string handlerName, std::function<void(bool)> fn);
    void AddListener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }

    std::string label;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  protected:
    void Activate() override { SetIsOn(!isOn_); }

  private:
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine::ui
