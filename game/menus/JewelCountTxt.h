#pragma once
// A row of the jewel info box: one level of the kind with its stat and the count held.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class JewelCountTxt : public engine::Component {
  public:
    engine::ui::Text* level = nullptr;
    engine::ui::Text* levelName = nullptr;
    engine::ui::Text* statName = nullptr;
    engine::ui::Text* count = nullptr;
    engine::Node* selectBox = nullptr;  // the frame of the highest level held
};

// "Prefabs/JewelCountTxt".
void BuildJewelCountTxt(engine::Node& node);

}  // namespace game
