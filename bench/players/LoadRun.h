#pragma once
// A bounded run of simulated players against one changgo-cloud program on loopback: the
// players start over the first second, the server is killed with SIGKILL partway and started
// again on the same folder, and at the end it is killed once more. After each kill the
// database file is opened directly and every write a player saw acknowledged must be in it.

#include <cstdint>
#include <string>
#include <vector>

#include "RequestStats.h"

namespace bench {

struct LoadOptions {
    int players = 1000;
    double seconds = 20;  // of play, not counting the restart
    double killAt = 0.5;  // of the run's time; 0 = no kill in the middle
    int64_t maxRequests = 2000000;
    int serverThreads = 4;
    int clientThreads = 3;
    std::string record;  // the whole record JSON the players upload
};

struct LoadResult {
    std::vector<RequestStats::Row> rows;
    double seconds = 0;  // of play
    size_t requests = 0;
    size_t checked = 0;  // acknowledged values looked up in the store
    size_t lost = 0;     // of those, missing or different
    std::string Report() const;
};

// Throws std::runtime_error when the server cannot be started.
LoadResult RunPlayers(const LoadOptions& options);

}  // namespace bench
