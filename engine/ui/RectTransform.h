#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

// Where an interface node sits inside its parent's rectangle, in picture pixels (y down).
// The corners are the parent's rectangle at the anchors (fractions) plus the offsets. The
// default fills the parent.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    Vec2 offsetMin{0, 0}, offsetMax{0, 0};

    // A fixed-size rectangle at (x, y) from the parent's top-left corner.
    void SetRect(float x, float y, float w, float h);
    // A fixed-size rectangle centred on a point of the parent (anchor as fractions), moved by
    // offset.
    void SetAnchored(Vec2 anchor, Vec2 size, Vec2 offset = {});
    void Stretch(float inset = 0);

    // Moves the rectangle keeping its size (a drag handle, a tweened panel).
    Vec2 anchoredPosition() const { return offsetMin; }
    void SetAnchoredPosition(Vec2 topLeftOffset);
    Vec2 size() const { return {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y}; }
    void SetHeight(float h) { offsetMax.y = offsetMin.y + h; }

    // The rectangle on screen for a parent rectangle; the node's scale (punch tweens) grows it
    // about its centre.
    RectF Resolve(const RectF& parent) const;
};

}  // namespace engine::ui
