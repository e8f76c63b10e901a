/*
 * Lays active children out on a fixed grid by writing each one's RectTransform, then sets its own
 * node's height. Inactive children are skipped both in placing and in counting, so the height
 * matches the rows placed and hidden cells leave no gap.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

int ActiveChildren(const Node& n) {
    return static_cast<int>(std::count_if(n.children().begin(), n.children().end(),
                                          [](const Node* c) { return c->activeSelf(); }));
}

}  // namespace

float LayoutGroup::ContentHeight() const {
    int cols = std::max(columns, 1);
    // Rounds up, so a part-filled row counts: 5 children in 2 columns give (5 + 1) / 2 = 3 rows.
    int rows = (ActiveChildren(node()) + cols - 1) / cols;
    return padding * 2 + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void LayoutGroup::ArrangeChildren(const RectF&) {
    int cols = std::max(columns, 1);
    int i = 0;
    for (Node* child : node().children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) rt = &child->AddComponent<RectTransform>();
        int row = i / cols, col = i % cols;
        // With 2 columns and the default sizes, child 3 is at row 1, column 1: x = 8 + 508 = 516,
        // y = 8 + 88 = 96.
        rt->SetRect(padding + col * (cellSize.x + spacing.x),
                    padding + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
        ++i;
    }
    if (fitHeight) rect().SetHeight(ContentHeight());
}

}  // namespace engine::ui
