#pragma once
// The console's view of the field: the joystick, the character and the boxes, and the area moves
// and spawners as calls.

namespace game {

class Console;

void RegisterCombatConsole(Console& console);

}  // namespace game
