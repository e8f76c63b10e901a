#pragma once
// Reads of the record's lists by a fixed index. A list that came in shorter than its table (a
// damaged store or download) reads as not owned / 0 there instead of reading past its end.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

inline bool Owns(const std::vector<bool>& list, size_t index) {
    return index < list.size() && list[index];
}

inline int32_t ValueAt(const std::vector<int32_t>& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace game
