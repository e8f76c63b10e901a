/*
 * Finds pictures painted over text by following the interface's draw order. A visited text is
 * remembered by the rectangle of its letters, an opaque fill forgets the texts it wholly contains,
 * and a sprite image is compared with those still remembered. Order therefore decides the result:
 * a picture visited before a text is never matched against it.
 */
#include "engine/ui/TextCover.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

constexpr float kOpaque = 0.99f;

struct Drawn {
    const Node* node;
    RectF rect;
};

bool Within(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// An opaque fill hides whatever was drawn under it.
bool IsOpaqueFill(Widget& widget) {
    if (auto* panel = dynamic_cast<Panel*>(&widget)) return panel->color.a >= kOpaque;
    auto* image = dynamic_cast<Image*>(&widget);
    return image && image->sprite().empty() && image->color.a >= kOpaque && image->fillAmount >= 1;
}

// On each axis the overlap is the smaller end minus the larger start, negative when the spans are
// apart. Spans 0 to 10 and 7 to 20 give 3, above kSlack of 2.
bool OverlapsBeyondSlack(const RectF& a, const RectF& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

}  // namespace

std::vector<CoveredText> FindCoveredText(UiSystem& ui, TextRenderer& renderer) {
    ui.Arrange();
    std::vector<Drawn> texts;
    std::vector<CoveredText> covered;
    ui.VisitDrawn([&](Widget& widget, const RectF& rect) {
        if (auto* text = dynamic_cast<Text*>(&widget)) {
            const RectF letters = text->DrawnRect(renderer, rect);
            if (letters.w > 0 && letters.h > 0) texts.push_back({&text->node(), letters});
            return;
        }
        if (IsOpaqueFill(widget)) {
            // A partly covered text stays in the list, since some of its letters may still show.
            std::erase_if(texts, [&](const Drawn& t) { return Within(t.rect, rect); });
            return;
        }
        auto* image = dynamic_cast<Image*>(&widget);
        if (!image || image->sprite().empty() || image->color.a <= 0 || image->fillAmount <= 0)
            return;
        for (const Drawn& t : texts)
            if (OverlapsBeyondSlack(t.rect, rect))
                covered.push_back({UiSystem::PathOf(*t.node), UiSystem::PathOf(image->node())});
    });
    return covered;
}

}  // namespace engine::ui
