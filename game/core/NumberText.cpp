#include "game/core/NumberText.h"

namespace game {

std::string GroupThousands(int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned form so that the lowest int64 has a magnitude too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace game
