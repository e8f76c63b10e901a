#pragma once
// One line of the pickup notices. It keeps its place for four seconds (treasure lines blink
// through colours meanwhile), fades out over two, then parks itself hidden under the top menu.

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class GettingSlot : public engine::Component {
  public:
    // Starts the line's timed routine; its fade ends in `gradeColor` at opacity 0.
    void Play(engine::Color gradeColor);

    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Image* etcImg = nullptr;  // the coloured backing of material lines
    bool isTreasure = false;

  private:
    engine::Routine ShowCor(engine::Color gradeColor);
    void Blend(engine::Color target, float duration);
};

// Builds a line with its backing and text: the template "Prefabs/GettingSlot".
void BuildGettingSlot(engine::Node& node);

}  // namespace game
