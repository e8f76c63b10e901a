#pragma once
// The console's view of the training panel's box C and the armed-stat box: the `jobs` and
// `armed` states.

namespace game {

class Console;

void RegisterJobsConsole(Console& console);

}  // namespace game
