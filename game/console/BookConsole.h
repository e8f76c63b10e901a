#pragma once
// The console's view of the book menu: the `book` state.

namespace game {

class Console;

void RegisterBookConsole(Console& console);

}  // namespace game
