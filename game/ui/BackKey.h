#pragma once
// The platform's back key (Escape on a desktop): it closes the topmost open window or dialog, as
// that window's own close or cancel button would, and opens the options when nothing is open.

#include "engine/scene/Component.h"

namespace game {

class BackKey : public engine::Component {
  public:
    void Update(float dt) override;
    // One press of the key.
    void Press();
};

}  // namespace game
