#pragma once

#include "engine/render/Color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int fontSize = 24;             // pixels; <size=N> tags are in the same unit
    Color color = colors::kWhite;  // the colour of text outside <color> tags
    int maxWidth = 0;              // wrap at this width in pixels; 0 never wraps
    TextAlign align = TextAlign::Left;
    bool bold = false;
    float lineSpacing = 1.f;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
