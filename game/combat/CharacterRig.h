#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The layered sprite rig of the character: one renderer per slot, grouped as the skins address
// them, and the animation playing (0 standing, 1 walking, 2 dying, 3 stunned, 4 attacking).
class CharacterRig : public engine::Component {
  public:
    std::array<engine::SpriteRenderer*, 4> hair{};
    std::array<engine::SpriteRenderer*, 3> cloth{};
    std::array<engine::SpriteRenderer*, 2> pant{};
    std::array<engine::SpriteRenderer*, 3> armor{};
    std::array<engine::SpriteRenderer*, 1> back{};
    std::array<engine::SpriteRenderer*, 4> weapon{};
    int32_t animation = 0;
    float animationSpeed = 1;
    bool editChk = false;  // the animator flag set on entering the lobby

    void PlayAnimation(int32_t number, float speed) {
        animation = number;
        animationSpeed = speed;
    }

    // Shows `path` in a slot; the empty path clears it.
    static void Show(engine::SpriteRenderer* slot, const std::string& path);
    static std::string Shown(const engine::SpriteRenderer* slot);

    // Makes the slots as children of the rig's node (the character template's use).
    void BuildSlots();
};

}  // namespace game
