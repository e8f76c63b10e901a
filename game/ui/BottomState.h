#pragma once
// The bottom status bar: one heart per point of the character's maximum health (at most 17), the
// three worn skills and the icons of the three buff dishes.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
class Templates;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class Player;

class BottomState : public engine::Component, public engine::Singleton<BottomState> {
  public:
    static constexpr int32_t kMaxHearts = 17;
    static constexpr int32_t kSkillSlots = 3;
    // The dishes whose buff icons the bar shows, in icon order.
    static constexpr std::array<size_t, 3> kBuffDishes{13, 17, 23};

    void Awake() override;  // follows the character's health
    void OnDestroy() override;

    // At every area change and after a dish: one heart per point of maximum health.
    void Init();
    // On every health change: the hearts up to the current health.
    void UpdateHealthBox();
    void UpdateSkillBox();
    void UpdateBuffBox();

    engine::Node* buffBox = nullptr;
    std::vector<engine::ui::Image*> buffImgList;
    engine::Node* healthBox = nullptr;
    std::vector<engine::Node*> healthSlotList;
    engine::Node* skillBox = nullptr;
    std::vector<engine::Node*> skillSlotList;
    std::vector<engine::ui::Image*> skillImgList;

  private:
    void MakeLayout();

    Player* player_ = nullptr;
    int32_t healthListener_ = 0;
};

// Registers "Prefabs/HealthSlot", the heart of the bar.
void RegisterHealthSlotTemplate(engine::Templates& templates);

}  // namespace game
