#pragma once
// What the item screens show of a decoded item that the tables may not know: the grade colour
// as a colour, and the table rows of an item read safely (a damaged code's row past the table
// reads as a nameless row without a picture, so it shows and never reads out of range).

#include <cstdint>
#include <string>

#include "engine/render/Color.h"

namespace engine::ui {
class Image;
}

namespace game {

struct EtcDT;
struct NecklaceDT;
struct WeaponDT;

class ItemColors {
  public:
    static engine::Color Grade(int32_t grade, float opacity = 1);
    static const WeaponDT& WeaponRow(int32_t index);
    static const NecklaceDT& NecklaceRow(int32_t index);
    static const EtcDT& EtcRow(int32_t index);
    // Puts a row's picture into `image`; a row without one leaves the frame empty.
    static void ShowPicture(engine::ui::Image& image, const std::string& sprPath);
};

}  // namespace game
