#pragma once
// The console's view of the interface: the dialog, the tutorial and the loading layers in
// `state`, and the widget switch as a command.

namespace game {

class Console;

void RegisterScreensConsole(Console& console);

}  // namespace game
