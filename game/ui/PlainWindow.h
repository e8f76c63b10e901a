#pragma once
// A window with a title, an empty content area and a cancel button, hidden when created. The
// cancel button plays the click and hides it.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class PlainWindow : public engine::Component {
  public:
    void Btn_Cancel();

    engine::Node* contents = nullptr;

  protected:
    // Builds the window and hides it.
    void MakeWindow(const std::string& title);
};

}  // namespace game
