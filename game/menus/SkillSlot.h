#pragma once
// A cell of the skill book: one skill of the table with its level; a tap shows its description.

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

class SkillSlot : public engine::Component {
  public:
    void Btn();

    int32_t skillIndex = 0;
    engine::ui::Image* skillImg = nullptr;
    engine::ui::Text* levelTxt = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::Node* lockImg = nullptr;
};

// "Prefabs/SkillSlot".
void BuildSkillSlot(engine::Node& node);

}  // namespace game
