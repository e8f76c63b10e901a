#pragma once
// How long the console's waiting commands may run in real seconds.

#include <cstddef>

namespace game {

struct ConsoleLine;

inline constexpr double kDefaultWaitSeconds = 10;
inline constexpr double kMaxWaitSeconds = 600;

// The optional last argument SECONDS at `index`: kDefaultWaitSeconds when left out, else a number
// in 0 … 600; more arguments throw `usage`.
double WaitSeconds(const ConsoleLine& line, size_t index, const char* usage);

}  // namespace game
