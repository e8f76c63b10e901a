#pragma once
// What the torch cave and the boss dungeon cost, and the materials they deal in.

#include <cstdint>

namespace game {

inline constexpr const char* kTorch = "Etc0";
inline constexpr const char* kRedStone = "Etc1";
inline constexpr int32_t kBossTorchCost = 5;

// Torches per cave visit or instant clear: one less with cooking entry 9.
int32_t CaveTorchCost();

}  // namespace game
