#pragma once
// A row of the mailbox: what the mail says and what it pays.

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class PostSlot : public engine::Component {
  public:
    engine::ui::Text* explain = nullptr;
    engine::ui::Text* name = nullptr;
};

// "Prefabs/PostSlot".
void BuildPostSlot(engine::Node& node);

}  // namespace game
