#pragma once
// The console's view of the side modes: the day's sandbag record and the running attempt, the
// rail and the check-in, and calls that hit the sandbag and stop the rail.

namespace game {

class Console;

void RegisterSideConsole(Console& console);

}  // namespace game
