#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The layered sprite rig of the character: the picture shown in each slot ("" = empty) and the
// animation playing (0 standing, 1 walking, 2 dying, 3 stunned, 4 attacking).
struct CharacterRig {
    std::array<std::string, 4> hair;
    std::array<std::string, 3> cloth;
    std::array<std::string, 2> pant;
    std::array<std::string, 3> armor;
    std::array<std::string, 1> back;
    std::array<std::string, 4> weapon;
    int32_t animation = 0;
    float animationSpeed = 1;
    // Animator flag of the lobby ("EditChk").
    bool editChk = false;

    void PlayAnimation(int32_t number, float speed) {
        animation = number;
        animationSpeed = speed;
    }
};

}  // namespace game
