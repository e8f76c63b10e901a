#pragma once
// The cooking menu: each dish is bought once and stays owned; the unlimited ones are switched off
// again by the game when used up and can then be bought anew. Owning a dish is its effect: the
// parts of the game that read the cooking list carry it out.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace game {

class CookingSlot;

class Cooking : public engine::Component, public engine::Singleton<Cooking> {
  public:
    void Awake() override;

    // Shows every slot, or only the unlimited ones while the filter is on.
    void UpdateCookingListBox();
    void Btn_Toggle();
    void Btn_Cancel();
    // A slot's buy button: the network, the tutorial's gate, the price, then the dish.
    void Purchase(int32_t cookingIndex);

    std::vector<CookingSlot*> cookingSlotList;
    engine::ui::Toggle* cookingToggle = nullptr;
    engine::Node* contents = nullptr;

  private:
    void BuildLayout();
    void MakeCookingSlotList();
    // False, with the refusal shown, while the tutorial has not reached the dish's task.
    bool PassesTutorialGate(int32_t cookingIndex) const;
};

}  // namespace game
