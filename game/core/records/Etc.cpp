/*
 * Writes a decoded material as a JSON object with two keys.
 */
#include "game/core/records/Etc.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const Etc& etc) {
    json = {{"index", etc.index}, {"count", etc.count}};
}

}  // namespace game
