#pragma once
// The console's view of the skill menu: the `skill` state.

namespace game {

class Console;

void RegisterSkillConsole(Console& console);

}  // namespace game
