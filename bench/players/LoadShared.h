#pragma once
// What every simulated player of a run shares with the run: where the server is (port 0 while
// it is down), when to stop, the request budget and the statistics.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "RequestStats.h"

namespace bench {

// The game's traffic for one player, time compressed: a live player writes a field every few
// seconds and uploads the whole record once an hour; here the hour is seconds.
struct PlayerPlan {
    std::chrono::milliseconds fieldWrite{3000}, rankWrite{6000}, recordSave{10000},
        boardRead{10000}, mailboxRead{15000}, chatRead{5000}, chatPost{20000}, tokenRefresh{30000};
};

struct LoadShared {
    PlayerPlan plan;
    std::string record;  // the whole record the players upload (their gold and coin set in)
    std::atomic<uint16_t> port{0};
    std::atomic<bool> stopping{false};
    std::atomic<int64_t> budget{0};  // requests left
    RequestStats stats;

    bool Spend() { return budget.fetch_sub(1) > 0; }
};

}  // namespace bench
