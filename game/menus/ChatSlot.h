#pragma once
// A line of the chat: the writer's tier badge in its frame, and the line.

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ChatSlot : public engine::Component {
  public:
    engine::Node* imgBox = nullptr;
    engine::ui::Image* tierImg = nullptr;
    engine::ui::Text* chatTxt = nullptr;
};

// "Prefabs/ChatSlot".
void BuildChatSlot(engine::Node& node);

}  // namespace game
