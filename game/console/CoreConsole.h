#pragma once
// The console's view of the game core: where the character is, the record, the dialog, the
// stored settings.

namespace game {

class Console;

void RegisterCoreConsole(Console& console);

}  // namespace game
