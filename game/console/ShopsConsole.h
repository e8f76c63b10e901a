#pragma once
// The console's view of the treasure, cooking, dress-room and market screens: the `treasure`,
// `cooking`, `dressRoom` and `market` states, and the `effects` the dishes have beside the stats.

namespace game {

class Console;

void RegisterShopsConsole(Console& console);

}  // namespace game
