#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// Places the active children of its node in rows of `columns` cells, top to bottom, and
// grows the node to hold them (a list of cells inside a scroll view).
class LayoutGroup : public Widget {
  public:
    int columns = 1;
    Vec2 cellSize{500, 80};
    Vec2 spacing{8, 8};
    float padding = 8;
    bool fitHeight = true;  // the node's height follows its content

    void ArrangeChildren(const RectF& rect) override;
    float ContentHeight() const;
};

}  // namespace engine::ui
