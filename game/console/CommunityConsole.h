#pragma once
// The console's view of the leaderboard, the mailbox and the chat: their states, waiting for
// their loading, and waiting in real time for a chat line.

namespace game {

class Console;

void RegisterCommunityConsole(Console& console);

}  // namespace game
