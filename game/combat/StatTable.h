#pragma once
// The stat keys: the texts that name a stat in the tables, item codes and armed presets. One row
// per key says which Player field it feeds, the field's base value and bound, and how menus
// label and print it. Player::ApplyStat and the stat texts of GameManager read only this.

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace game {

class Player;

// How GameManager::GetStatValueStr prints a value of the key.
enum class StatFormat {
    NONE,             // the empty text
    INT,              // cut toward zero, no grouping
    F1,               // one decimal place
    PERCENT1,         // x 100, one decimal place
    NEAREST_PERCENT,  // x 100, nearest whole number (halves to even)
    ABS_PERCENT,      // |x 100|, nearest whole number (halves to even)
};

struct StatKey {
    using Field =
        std::variant<std::monostate, int32_t Player::*, int64_t Player::*, float Player::*>;

    std::string_view key;
    Field field;  // monostate for the keys that are only labels
    float base;
    float low;  // bound applied after every addition; -inf / +inf where there is none
    float high;
    bool initOnly;  // added only while an init setting runs (moving speed)
    std::string_view label;
    StatFormat format;
};

class StatTable {
  public:
    // The row of a key (case-sensitive), or nullptr.
    static const StatKey* Find(std::string_view key);
    // Every row, in the vocabulary's order.
    static std::span<const StatKey> Rows();
};

}  // namespace game
