/*
 * Sets anchors and offsets for the common placements and resolves them against a parent rectangle.
 * With both anchors equal the size is fixed by the offsets; with anchors apart it follows the
 * parent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"

namespace engine::ui {

void RectTransform::SetRect(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0, 0};
    offsetMin = {x, y};
    offsetMax = {x + w, y + h};
}

void RectTransform::SetAnchored(Vec2 anchor, Vec2 size, Vec2 offset) {
    anchorMin = anchorMax = anchor;
    offsetMin = {offset.x - size.x / 2, offset.y - size.y / 2};
    offsetMax = {offset.x + size.x / 2, offset.y + size.y / 2};
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // The size must be read before offsetMin changes, since it is computed from the offsets.
    Vec2 s = size();
    offsetMin = p;
    offsetMax = {p.x + s.x, p.y + s.y};
}

RectF RectTransform::Resolve(const RectF& parent) const {
    // Stretch(4) in a parent 140 wide at x = 0 gives 4 to 136.
    float x0 = parent.x + anchorMin.x * parent.w + offsetMin.x;
    float y0 = parent.y + anchorMin.y * parent.h + offsetMin.y;
    float x1 = parent.x + anchorMax.x * parent.w + offsetMax.x;
    float y1 = parent.y + anchorMax.y * parent.h + offsetMax.y;
    RectF r{x0, y0, x1 - x0, y1 - y0};
    const Vec3& s = node().transform.scale;
    if (s.x != 1 || s.y != 1) {
        float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        // A 100 wide rectangle at x = 0 with scale 1.2 becomes 120 wide at x = -10.
        r = {cx - r.w * s.x / 2, cy - r.h * s.y / 2, r.w * s.x, r.h * s.y};
    }
    return r;
}

}  // namespace engine::ui
