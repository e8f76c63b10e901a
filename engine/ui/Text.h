#pragma once

#include <memory>
#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Rich text in the rectangle, wrapped at its width.
class Text : public Widget {
  public:
    // Places the whole picture vertically; `align` does so horizontally.
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() = default;
    explicit Text(std::string content, int size = 24, TextAlign alignment = TextAlign::Center)
        : text(std::move(content)), fontSize(size), align(alignment) {}

    std::string text;
    int fontSize = 24;
    Color color = colors::kWhite;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = false;
    // When false, the rectangle's width is not given to the renderer.
    bool wrap = true;

    void Draw(UiDrawContext& ctx, const RectF& rect) override;
    // Where the laid-out text lands in `rect`; empty (zero size) when nothing is drawn.
    RectF DrawnRect(TextRenderer& renderer, const RectF& rect) const;

  private:
    std::shared_ptr<const Picture> Layout(TextRenderer& renderer, const RectF& rect) const;
    RectF Place(const Picture& picture, const RectF& rect) const;
};

}  // namespace engine::ui
