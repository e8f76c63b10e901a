/*
 * Builds one flat JSON object from a decoded necklace; the stat codes become an array of strings
 * and the flags stay booleans.
 */
#include "game/core/records/Necklace.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const Necklace& necklace) {
    json = {
        {"index", necklace.index},  {"name", necklace.name},           {"level", necklace.level},
        {"grade", necklace.grade},  {"reinforce", necklace.reinforce}, {"stat", necklace.stat},
        {"union", necklace.union_}, {"isWear", necklace.isWear},       {"isLock", necklace.isLock}};
}

}  // namespace game
