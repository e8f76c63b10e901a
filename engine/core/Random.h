#pragma once

#include <cstdint>

namespace engine {

// The scene's one random source. PCG32 with our own conversions, so a seed gives the same draws
// with every compiler and standard library (std::uniform_*_distribution does not).
class Random {
  public:
    explicit Random(uint32_t seed);

    float Value();                      // uniform in [0, 1], both ends included
    float Range(float min, float max);  // uniform in [min, max], both ends included
    int32_t Range(int32_t min,
                  int32_t maxExclusive);  // uniform in [min, maxExclusive); min when empty
    uint32_t NextUInt();                  // the raw 32-bit output
    uint32_t Seed() const { return seed_; }
    uint64_t state() const { return state_; }  // where the sequence has got to (state hashes)

  private:
    uint32_t seed_;
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace engine
