#pragma once
// The console's hands on the interface: press a button by its node path, type into an input
// field, move the pointer, find where a widget lies, take a screenshot, and the `widgets` state
// of the shown screens.

namespace game {

class Console;

void RegisterUiConsole(Console& console);

}  // namespace game
