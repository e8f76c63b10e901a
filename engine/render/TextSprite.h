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
    // A label that slides sideways to stay whole on screen when its node is near an edge.
    bool keepInView = false;
    static constexpr float kViewMargin = 6;  // pixels it keeps from the edge

    bool Draw(WorldDrawContext& ctx) override;
};

}  // namespace engine
