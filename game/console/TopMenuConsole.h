#pragma once
// The console's view of the play screen's panels: the `topMenu` state.

namespace game {

class Console;

void RegisterTopMenuConsole(Console& console);

}  // namespace game
