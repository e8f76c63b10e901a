#pragma once
// What a balance run plays: how many simulated players (one per seed), for how long, up to which
// warehouse, and how often their progress is written down.

#include <cstdint>
#include <string>
#include <vector>

namespace balance {

struct BalancePlan {
    int32_t lastFloor = 6;           // the highest warehouse a player enters (1 … 12)
    double hours = 10;               // game time each player plays
    std::vector<uint32_t> seeds{1};  // one simulated player per seed
    double sampleSeconds = 60;       // game time between two samples of a player's progress
    double roomSeconds = 180;        // a room left unbroken after this long is given up
    double portalSeconds = 120;      // a portal not reached after this long: home and in again

    // A plan from its JSON form ({"lastFloor": 6, "hours": 10, "seeds": [1, 2], …}; every key is
    // optional). Throws std::invalid_argument naming the first bad key.
    static BalancePlan FromJson(const std::string& text);
    // Throws std::invalid_argument when a value is out of its range.
    void Check() const;
};

}  // namespace balance
