#pragma once
// A costume of the dress room: its picture, name and price, with frames for chosen, owned and worn.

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

struct DressDT;

class DressSlot : public engine::Component {
  public:
    void Init(int32_t dressIndex, const DressDT& row);
    // Chooses the costume.
    void Btn();

    int32_t dressIndex = 0;
    engine::ui::Image* dressImg = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::Node* priceBox = nullptr;
    engine::ui::Image* priceImg = nullptr;
    engine::ui::Text* priceTxt = nullptr;
    engine::Node* selectBox = nullptr;
    engine::Node* lockBox = nullptr;
    engine::Node* wearBox = nullptr;
};

// The template "Prefabs/DressSlot".
void BuildDressSlot(engine::Node& node);

}  // namespace game
