#pragma once
// The console's view of the game core: where the character is, the record, the dialog, the
// stored settings, and the start of a new game without the cloud.

namespace game {

class Console;

void RegisterCoreConsole(Console& console);

}  // namespace game
