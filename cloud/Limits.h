#pragma once
// What one client may cost the service: the size of a player's write, how much an account may
// store, and how often an address or an account may ask for the things that are dear (new
// accounts, sign-ins, chat lines, connections). Operators are held to none of them.

#include <cstddef>
#include <cstdint>

namespace cloud {

struct Limits {
    // A PATCH of more keys, or any write of more values, is refused with 413 before it reaches
    // the writer, which spends some microseconds on each. The game never patches; its whole
    // player record is about 400 values, and under a thousand with a full inventory.
    size_t patchKeys = 200;
    size_t writeLeaves = 4000;
    // Bytes a player may keep under "user/<uid>" (keys and values); a write past it is 413.
    int64_t accountBytes = 2 * 1024 * 1024;

    // Platform accounts created from one address per minute.
    int accountsPerMinute = 10;
    // Wrong secrets for one platform account: after `signInSlowAfter` of them each further try
    // must wait twice as long since the last failure (1 s, 2 s, 4 s ... at most a minute);
    // after `signInLockAfter` the account is locked for `signInLockSeconds`. A right secret
    // clears the count.
    int signInSlowAfter = 3;
    int signInLockAfter = 10;
    int64_t signInLockSeconds = 15 * 60;
    // Chat lines one account may post per minute (the game itself waits 3 s between lines).
    int chatLinesPerMinute = 12;
    // Open connections from one address (streams included).
    int connectionsPerAddress = 1024;

    // Refresh tokens: each is used once (the answer carries its successor) and dies unused
    // after this long.
    int64_t refreshTokenSeconds = 30 * 24 * 3600;
};

}  // namespace cloud
