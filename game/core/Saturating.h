#pragma once
// Integer results of the balance formulas. A float stored in an integer is cut toward zero; a
// value outside the integer's range (a damaged record, a console call with a huge argument)
// saturates instead of being undefined, and NaN reads as 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

template <class Int>
Int TruncTo(float value) {
    if (std::isnan(value)) return 0;
    // Both limits are powers of two, so their float forms are exact.
    const float high = -static_cast<float>(std::numeric_limits<Int>::min());
    if (value >= high) return std::numeric_limits<Int>::max();
    if (value <= static_cast<float>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

inline int64_t TruncLong(float value) {
    return TruncTo<int64_t>(value);
}
inline int32_t TruncInt(float value) {
    return TruncTo<int32_t>(value);
}

// a x b, held to `cap` above and to the lowest int64 below when the product does not fit.
inline int64_t MulCapped(int64_t a, int64_t b, int64_t cap = std::numeric_limits<int64_t>::max()) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) == (b < 0) ? cap : std::numeric_limits<int64_t>::min();
    }
    return product < cap ? product : cap;
}

}  // namespace game
