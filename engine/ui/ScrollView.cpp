/*
 * Keeps a scroll offset in pixels and applies it to the content's RectTransform in
 * ArrangeChildren. That call also records the view height MaxScroll needs, so limits are right
 * once the view has been arranged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float ScrollView::MaxScroll() const {
    Node* c = content.Get();
    if (!c) return 0;
    auto* rt = c->GetComponent<RectTransform>();
    return rt ? std::max(0.f, rt->size().y - viewHeight_) : 0;
}

float ScrollView::verticalNormalizedPosition() const {
    float max = MaxScroll();
    return max > 0 ? 1 - scroll_ / max : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
    // With content 500 high in a view of 200 the most is 300, so v = 0.25 gives 0.75 * 300 = 225.
    scroll_ = (1 - std::clamp(v, 0.f, 1.f)) * MaxScroll();
}

void ScrollView::ArrangeChildren(const RectF& rect) {
    viewHeight_ = rect.h;
    Node* c = content.Get();
    if (!c) return;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) return;
    // Clamped again here because the content or view may have changed height since the last
    // scroll.
    scroll_ = std::clamp(scroll_, 0.f, MaxScroll());
    // Read before the offsets are overwritten, since size() is computed from them.
    float h = rt->size().y;
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->offsetMin = {0, -scroll_};
    rt->offsetMax = {0, -scroll_ + h};
}

void ScrollView::Drag(const PointerEvent& e) {
    // Dragging up gives a negative delta.y, which raises scroll_ and moves the content up with the
    // pointer.
    scroll_ = std::clamp(scroll_ - e.delta.y, 0.f, MaxScroll());
}

void ScrollView::Scroll(float amount) {
    scroll_ = std::clamp(scroll_ - amount * 60, 0.f, MaxScroll());
}

void ScrollView::Draw(UiDrawContext& ctx, const RectF& rect) {
    ctx.graphics.FillRect(rect, background);
}

}  // namespace engine::ui
