#pragma once
// An entry of the weapon book: one weapon kind, registered or not.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class WeaponBookSlot : public engine::Component {
  public:
    void Btn_regist();

    int32_t weaponIndex = 0;
    engine::ui::Image* weaponImg = nullptr;
    engine::Node* effectBox = nullptr;  // the glow of a registered kind
    engine::ui::Button* registBtn = nullptr;
};

// "Prefabs/WeaponBookSlot".
void BuildWeaponBookSlot(engine::Node& node);

}  // namespace game
