#pragma once
// A row of the leaderboard: position, tier picture, nickname and value; the player's own row is
// highlighted.

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class RankSlot : public engine::Component {
  public:
    engine::ui::Image* rankImg = nullptr;
    engine::ui::Text* rankTxt = nullptr;
    engine::ui::Text* nicknameTxt = nullptr;
    engine::ui::Image* valueImg = nullptr;
    engine::ui::Text* valueTxt = nullptr;
    engine::Node* selfBox = nullptr;
};

// "Prefabs/RankSlot".
void BuildRankSlot(engine::Node& node);

}  // namespace game
