#pragma once
// An entry of the jewel book: one jewel kind at the highest level held.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class JewelSlot : public engine::Component {
  public:
    void Btn_Slot();

    int32_t slotIndex = 0;
    engine::ui::Image* jewelImg = nullptr;
    engine::ui::Text* jewelLevel = nullptr;
};

// "Prefabs/JewelSlot".
void BuildJewelSlot(engine::Node& node);

}  // namespace game
