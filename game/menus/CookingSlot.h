#pragma once
// A dish of the cooking menu: its picture, name, description and price, or its lock once owned.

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

struct CookingDT;

class CookingSlot : public engine::Component {
  public:
    void Init(int32_t cookingIndex, const CookingDT& row);
    // Buys the dish.
    void Btn();

    int32_t cookingIndex = 0;
    engine::ui::Image* cookingImg = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Text* explainTxt = nullptr;
    engine::Node* purchaseBtnBox = nullptr;
    engine::ui::Image* priceImg = nullptr;
    engine::ui::Text* priceTxt = nullptr;
    engine::Node* lockBox = nullptr;
    engine::Node* unlimitedImgBox = nullptr;
};

// The template "Prefabs/CookingSlot".
void BuildCookingSlot(engine::Node& node);

}  // namespace game
