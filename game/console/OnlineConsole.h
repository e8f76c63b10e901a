#pragma once
// The console's view of the online services: the start screen's name box (`newgame`), the
// sign-in's state, renaming and the device move, and waiting for the cloud's answers.

namespace game {

class Console;

void RegisterOnlineConsole(Console& console);

}  // namespace game
