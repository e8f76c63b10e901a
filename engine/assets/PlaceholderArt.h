#pragma once

#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Picture.h"

namespace engine {

class TextRenderer;

// Stand-in art for a sprite path with no file: a shape chosen by the folder, a colour by the
// name and its number, and a short label, so that every sprite is told apart on screen.
class PlaceholderArt {
  public:
    enum class Shape {
        Square,
        Circle,
        Diamond,
        Triangle,
        Hexagon,
        Star,
        Rounded,
        Crate,
        Shield,
        Empty
    };

    struct Look {
        Shape shape = Shape::Square;
        Color fill;
        std::string label;
    };

    static constexpr int kSize = 64;

    // The look of a path such as "Sprite/Box/BOX17" (floor 5, level 1: crate "5-1") or
    // "Sprite/Equip/Weapon3" ("W3"). Button backgrounds ("Sprite/BtnRed") are plain plates in
    // their colour, and "None" pictures (no costume) are empty.
    static Look LookFor(std::string_view path);
    // `text` may be null (no font): the label is left out.
    static Picture Make(std::string_view path, TextRenderer* text);
    // Part `part` of a sheet: the sheet's look, labelled with the part ("C3.1").
    static Picture MakePart(std::string_view path, int part, TextRenderer* text);
};

}  // namespace engine
