/*
 * Writes a weapon as a JSON object for nlohmann's argument-dependent lookup; the key is "union",
 * while the member carries an underscore because union is a C++ keyword.
 */
#include "game/core/records/Weapon.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const Weapon& weapon) {
    json = {{"weaponIndex", weapon.weaponIndex},
            {"name", weapon.name},
            {"level", weapon.level},
            {"grade", weapon.grade},
            {"reinforce", weapon.reinforce},
            {"stat", weapon.stat},
            {"union", weapon.union_},
            {"isWear", weapon.isWear},
            {"isLock", weapon.isLock}};
}

}  // namespace game
