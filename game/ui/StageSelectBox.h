#pragma once
// One warehouse of the stage screen: its name, the damage it asks for, its reward icons and its
// lock.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class StageSelectBox : public engine::Component {
  public:
    // Writes the name, the limit and the icons of warehouse `stage` (1-based).
    void Setting(int32_t stage, int64_t limitDamage);
    // Enters the warehouse, underground after a ticket's confirmation.
    void Enter();
    // The confirmation's button: takes the ticket, then enters.
    void Enter_();

    engine::ui::Button* btn = nullptr;
    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Text* limitTxt = nullptr;
    engine::Node* lockBox = nullptr;
    int32_t stage = 0;
    int64_t limitDamage = 0;
    engine::Node* goldImgBox = nullptr;
    engine::Node* expImgBox = nullptr;
    engine::Node* expImgBox2 = nullptr;
    engine::Node* expImgBox3 = nullptr;
    engine::Node* undergroundBox = nullptr;  // the underground marker

  private:
    void MoveStage();
};

// Builds a select box with its widgets: the template "Prefabs/StageSelectBox".
void BuildStageSelectBox(engine::Node& node);

}  // namespace game
