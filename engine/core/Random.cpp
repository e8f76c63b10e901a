#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 0xda3e39cb94b95bdbULL;
constexpr uint32_t kMax24 = (1u << 24) - 1;
}  // namespace

Random::Random(uint32_t seed) : seed_(seed), inc_((kStream << 1u) | 1u) {
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kMax24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Reject the low values that would make some results more likely than others.
    uint32_t threshold = (0u - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    return static_cast<int32_t>(static_cast<int64_t>(min) + r % span);
}

}  // namespace engine
