#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Rich text standing in the world (floating damage and gold numbers, the lobby motto),
// centred on its node; `height` is the size of one line in world units.
class TextSprite : public Drawable {
  public:
    std::string text;
    Color color = colors::kWhite;
    float height = 0.4f;
    bool bold = true;
    float maxWidth = 0;  // world units; 0 never wraps
    // A label that slides to stay whole on screen when its node is on screen near an edge, or
    // at most kSlideReach pixels past it (a node further off keeps its label where it is).
    bool keepInView = false;
    static constexpr float kViewMargin = 6;   // pixels it keeps from the edge
    static constexpr float kSlideReach = 48;  // pixels, about a beacon's width

    bool Draw(WorldDrawContext& ctx) override;
};

}  // namespace engine
