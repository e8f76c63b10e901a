#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game {

// A material code decoded: which material (row of the material table) and how many.
struct Etc {
    int32_t index;
    int32_t count;

    Etc(int32_t index, int32_t count) : index(index), count(count) {}

    bool operator==(const Etc&) const = default;
};

void to_json(nlohmann::json& json, const Etc& etc);

}  // namespace game
