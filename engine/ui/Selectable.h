#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A widget the player presses (button, toggle). It carries the name of the game operation it
// calls and that call's arguments, so scripts can press "the button of Btn_Tab with 2".
class Selectable : public Widget {
  public:
    Selectable() { raycastTarget = true; }

    bool interactable = true;
    // The platform's back key presses it: a window's close button, a dialog's cancel.
    bool backKey = false;
    std::string handler;
    std::vector<std::string> arguments;

    // Shown and interactable.
    bool CanPress() const;
    // Acts as a click would; false (and nothing happens) when it cannot be pressed.
    bool Press();

    bool HandlesPress() const override { return true; }
    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void Click(const PointerEvent& e) override;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  protected:
    virtual void Activate() = 0;
    bool held_ = false;
};

}  // namespace engine::ui
