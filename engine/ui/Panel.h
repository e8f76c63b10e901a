#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A filled rectangle with an optional border; it catches the pointer so that what lies under
// a window is not pressed through it.
class Panel : public Widget {
  public:
    Panel() { raycastTarget = true; }
    explicit Panel(Color fill) : color(fill) { raycastTarget = true; }

    Color color{0.1f, 0.11f, 0.14f, 0.94f};
    Color borderColor = colors::kClear;
    float borderWidth = 0;

    void Draw(UiDrawContext& ctx, const RectF& rect) override;
};

}  // namespace engine::ui
