#pragma once
// What one simulated player did: its progress sampled over game time, and its totals per floor.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace balance {

// The training levels written down, in the record's stat slots 0 … 8: strength, speed, sight,
// their three boosters, skill damage, equipment amplification and basic-attack damage.
constexpr int32_t kTrainingSlots = 9;

struct PlaySample {
    double hours = 0;    // game time played
    int32_t floor = 0;   // the warehouse played or last played
    int64_t gold = 0;    // gold held
    int64_t earned = 0;  // gold picked up since the start
    std::array<int32_t, kTrainingSlots> levels{};
    double damage = 0;  // basic damage (stacks of 10^12 counted out)
};

struct FloorTotals {
    double seconds = 0;  // time spent in the floor's rooms
    int64_t earned = 0;  // gold picked up there
    int32_t rooms = 0;   // rooms entered
    int32_t deaths = 0;

    // Gold picked up per hour spent there; 0 before any time is.
    double GoldPerHour() const { return seconds > 0 ? earned / (seconds / 3600) : 0.0; }
};

struct PlayTrace {
    uint32_t seed = 0;
    std::vector<PlaySample> samples;
    std::vector<FloorTotals> floors;                 // index 0 is floor 1
    std::vector<std::optional<double>> unlockHours;  // when each floor opened; floor 1 at 0
    int64_t spent = 0;                               // gold paid for training
    int64_t lost = 0;                                // gold lost to death penalties
    int32_t portalsGivenUp = 0;                      // portals not reached in time
};

nlohmann::json ToJson(const PlayTrace& trace);

}  // namespace balance
