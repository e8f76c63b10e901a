#pragma once
// One cell of an item list: a weapon, necklace or material with its grade frame, picture,
// reinforcement, quality or count, and the worn, selected, locked, fused and same-option marks.
// The list that owns the cell decides what a tap on it does (`onTap`).

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "game/core/EnumItem.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct Etc;
struct Necklace;
struct Weapon;

class ItemSlot : public engine::Component {
  public:
    void Setting(const Weapon& weapon, bool isTouch);
    void Setting(const Necklace& necklace, bool isTouch);
    void Setting(const Etc& etc, bool isTouch);
    // A tap: ignored unless `isTouch`; otherwise the owner's `onTap`.
    void Btn();

    // The quality of an item's level, in whole percent (level 500 is 100 %).
    static int32_t Quality(int32_t level);
    // How often the most frequent option occurs, when it is 3 or more times; else 0.
    static int32_t SameOptionCount(const std::vector<std::string>& stat);

    int32_t index = 0;
    bool isTouch = false;
    EnumItem item = EnumItem::WEAPON;
    std::function<void(ItemSlot&)> onTap;

    engine::ui::Image* slotImg = nullptr;
    engine::ui::Image* itemImg = nullptr;
    engine::ui::Text* reinforceTxt = nullptr;
    engine::ui::Text* countTxt = nullptr;
    engine::Node* wearImg = nullptr;
    engine::Node* selectImg = nullptr;
    engine::Node* lockBox = nullptr;
    engine::Node* unionBox = nullptr;
    engine::Node* optionBox = nullptr;
    engine::ui::Text* optionTxt = nullptr;
    engine::ui::Button* btn = nullptr;

  private:
    void Equipment(int32_t grade, int32_t reinforce, int32_t level, int32_t union_, bool isWear,
                   bool isLock, const std::vector<std::string>& stat);
};

// Builds a cell with its parts: the template "Prefabs/ItemSlot".
void BuildItemSlot(engine::Node& node);

}  // namespace game
