#pragma once
// A position of the skill store: one offered skill, bought once for one level.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SkillStoreSlot : public engine::Component {
  public:
    void Btn_Purchase();

    int32_t slotIndex = 0;
    int32_t skillIndex = 0;
    engine::ui::Image* skillImg = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Text* priceTxt = nullptr;
    engine::ui::Button* purchaseBtn = nullptr;
    engine::Node* LockImg = nullptr;
    engine::Node* priceBox = nullptr;
    engine::Node* etc7Box = nullptr;  // the skill book material is needed too
};

// "Prefabs/SkillStoreSlot".
void BuildSkillStoreSlot(engine::Node& node);

}  // namespace game
