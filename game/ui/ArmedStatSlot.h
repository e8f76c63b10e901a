#pragma once
// A slot of the armed-stat box: its level (the slot's own), and the stat kind and lock of the
// shown preset.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ArmedStatSlot : public engine::Component {
  public:
    void Btn_Lock();
    void Btn_Upgrade();

    int32_t slotIndex = 0;
    engine::ui::Text* levelTxt = nullptr;
    engine::ui::Text* valueTxt = nullptr;
    engine::Node* lockBox = nullptr;
    engine::Node* priceBox = nullptr;
    engine::ui::Text* priceTxt = nullptr;
};

// Builds a slot's widgets on `node`.
void BuildArmedStatSlot(engine::Node& node);

}  // namespace game
