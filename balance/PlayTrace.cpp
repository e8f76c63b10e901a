/*
 * Turns a trace into one JSON object: the samples in their order, the floors, and the totals of
 * the run.
 */
#include "balance/PlayTrace.h"

namespace balance {

nlohmann::json ToJson(const PlayTrace& trace) {
    nlohmann::json samples = nlohmann::json::array();
    for (const PlaySample& s : trace.samples) {
        samples.push_back({{"hours", s.hours},
                           {"floor", s.floor},
                           {"gold", s.gold},
                           {"earned", s.earned},
                           {"levels", s.levels},
                           {"damage", s.damage}});
    }
    nlohmann::json floors = nlohmann::json::array();
    for (size_t i = 0; i < trace.floors.size(); ++i) {
        const FloorTotals& f = trace.floors[i];
        // Read by the same index as the floors, so unlockHours must be at least as long.
        const std::optional<double>& unlock = trace.unlockHours[i];
        // A floor that never opened gets null, which keeps it apart from floor 1 at hour 0. The
        // rate is worked out here: 500 gold in 1800 seconds gives 1000 an hour.
        floors.push_back({{"floor", i + 1},
                          {"seconds", f.seconds},
                          {"earned", f.earned},
                          {"goldPerHour", f.GoldPerHour()},
                          {"rooms", f.rooms},
                          {"deaths", f.deaths},
                          {"unlockHours", unlock ? nlohmann::json(*unlock) : nlohmann::json()}});
    }
    return {{"seed", trace.seed},   {"samples", samples}, {"floors", floors},
            {"spent", trace.spent}, {"lost", trace.lost}, {"portalsGivenUp", trace.portalsGivenUp}};
}

}  // namespace balance
