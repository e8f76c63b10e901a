#pragma once
// The detail box of one item: picture in its grade frame, name, grade, reinforcement, quality,
// attack speed and range, the damage lines and the option lines.

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct Etc;
struct Necklace;
struct Weapon;

class ItemInfoBox : public engine::Component {
  public:
    static constexpr size_t kStatLines = 5;
    static constexpr float kWidth = 500;
    static constexpr float kHeight = 300;

    void WeaponSetting(const Weapon& weapon);
    void NecklaceSetting(const Necklace& necklace);
    void EtcSetting(const Etc& etc);

    engine::ui::Image* slotImg = nullptr;
    engine::ui::Image* itemImg = nullptr;
    engine::Node* lockBox = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Text* gradeTxt = nullptr;
    engine::ui::Text* reinforceTxt = nullptr;
    engine::ui::Text* qualityTxt = nullptr;
    engine::ui::Text* attackSpeedRangeTxt = nullptr;
    engine::ui::Text* defaultStatTxt = nullptr;
    engine::ui::Text* unionStatTxt = nullptr;
    std::array<engine::ui::Text*, kStatLines> statTxt{};
    engine::Node* unionEffect = nullptr;

  private:
    void Head(int32_t grade, const std::string& sprPath, const std::string& name, bool isLock);
    void EquipLines(int32_t reinforce, int32_t level, float perDamage, int32_t union_,
                    float perUnionDamage);
};

// Builds the box's parts into `node` (placed by the caller).
void BuildItemInfoBox(engine::Node& node);

}  // namespace game
