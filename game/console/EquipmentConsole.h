#pragma once
// The console's view of the bag and the workshop: the `inventory` and `reinforce` states.

namespace game {

class Console;

void RegisterEquipmentConsole(Console& console);

}  // namespace game
