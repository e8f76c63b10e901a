#pragma once
// A cell of the treasure menu: a treasure of the collection, or one of the five pedestals.

#include <cstdint>
#include <string>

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

class TreasureSlot : public engine::Component {
  public:
    static constexpr int32_t kNoPedestal = -1;  // a cell of the collection

    void Init(int32_t treasureIndex, const std::string& imgPath);
    // A treasure owned `level` times: none shows a black shape that cannot be tapped.
    void Setting(int32_t level);
    void Btn();

    int32_t treasureIndex = 0;
    int32_t slotIndex = kNoPedestal;
    engine::Node* imgBox = nullptr;
    engine::ui::Image* img = nullptr;
    engine::ui::Text* levelTxt = nullptr;
    engine::ui::Button* slotBtn = nullptr;
};

// The template "Prefabs/TreasureSlot".
void BuildTreasureSlot(engine::Node& node);
// The template "Prefabs/TreasureStatSlot": one line of the summed bonus.
void BuildTreasureStatSlot(engine::Node& node);

}  // namespace game
