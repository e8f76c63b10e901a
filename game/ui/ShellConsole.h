#pragma once
// The console's view of the interface shell: the dialog, the tutorial and the loading layers in
// `state`, and the widget switch as a command.

namespace game {

class Console;

void RegisterShellConsole(Console& console);

}  // namespace game
