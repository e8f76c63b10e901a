#pragma once

#include "engine/scene/NodeRef.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A window onto a taller content node (usually with a LayoutGroup), scrolled by dragging or
// the wheel; the content is cut at the edges.
class ScrollView : public Widget {
  public:
    ScrollView() { raycastTarget = true; }

    NodeRef content;
    Color background = colors::kClear;

    // 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    bool ClipsChildren() const override { return true; }
    void ArrangeChildren(const RectF& rect) override;
    bool HandlesDrag() const override { return true; }
    void Drag(const PointerEvent& e) override;
    void Scroll(float amount) override;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  private:
    float MaxScroll() const;

    float scroll_ = 0;  // pixels the content is moved up
    float viewHeight_ = 0;
};

}  // namespace engine::ui
