#pragma once

#include <string>
#include <utility>

namespace game {

// A necklace kind. Necklace codes carry the row index of their kind.
struct NecklaceDT {
    std::string sprPath;
    std::string name;
    float perDamage;

    NecklaceDT(std::string sprPath, std::string name, float perDamage)
        : sprPath(std::move(sprPath)), name(std::move(name)), perDamage(perDamage) {}

    bool operator==(const NecklaceDT&) const = default;
};

}  // namespace game
