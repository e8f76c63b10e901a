#pragma once
// The console's view of the platform: the joystick held by a script, the sounds played, and
// the digest of the whole state that golden runs compare.

namespace game {

class Console;

void RegisterEngineConsole(Console& console);

}  // namespace game
