#pragma once
// The console's `call` of the item codes, balance formulas and stat texts, under their own names
// and with their arguments in order (`call GetBoxHealth 2 5`, `call ConvertWeapon
// 0000100100100200`).

namespace game {

class Console;

void RegisterNumbersConsole(Console& console);

}  // namespace game
