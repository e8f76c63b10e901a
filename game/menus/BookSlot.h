#pragma once
// An entry of the box book: one floor's box level with its counter, level and claim button.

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

class BookSlot : public engine::Component {
  public:
    void Btn_Reward();

    int32_t bookIndex = 0;  // floor x 4 + box level
    int32_t bookLevel = 0;
    engine::ui::Image* boxImg = nullptr;
    engine::ui::Text* countTxt = nullptr;
    engine::ui::Text* levelTxt = nullptr;
    engine::ui::Button* rewardBtn = nullptr;
    engine::ui::Text* rewardCountTxt = nullptr;
    engine::Node* priceBox = nullptr;
};

// "Prefabs/BookSlot".
void BuildBookSlot(engine::Node& node);

}  // namespace game
