#pragma once
// The credits window, opened from the options: who made the pictures, sounds and fonts and under
// which licences, as the CREDITS file beside the assets folder says.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace game {

class Credits : public engine::Component {
  public:
    // Builds the empty window and hides it.
    void Awake() override;
    // The lines are read and laid out on the first opening: few players ever open it.
    void Open();
    void Btn_Cancel();

    // The lines of the CREDITS file in the folder above `assetsRoot` (an install puts both in
    // share/changgo), one line saying so when it cannot be read; then the packages' licences
    // that set-up wrote to the generated folder.
    static std::vector<std::string> Lines(const std::string& assetsRoot);

    engine::ui::ScrollView* scroll = nullptr;

  private:
    void BuildLines();

    engine::Node* list_ = nullptr;
    bool built_ = false;
};

}  // namespace game
