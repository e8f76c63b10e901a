/*
 * Turns JSON text into a plan of simulated play and holds the limits that a plan must meet.
 * Parsing starts from the default plan, replaces the values whose keys are present and ends with
 * the range check. That check is public because callers may change fields afterwards and must then
 * run it again. Each failure is a std::invalid_argument.
 */
#include "balance/BalancePlan.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace balance {

namespace {

// The message in Check spells this limit out, so change both together.
constexpr double kMaxHours = 1000;

// Only an absent key gives the fallback; a null or a quoted "6" is present and throws.
double Number(const nlohmann::json& plan, const char* key, double fallback) {
    if (!plan.contains(key)) return fallback;
    const nlohmann::json& value = plan[key];
    if (!value.is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is a number");
    return value.get<double>();
}

}  // namespace

BalancePlan BalancePlan::FromJson(const std::string& text) {
    // With exceptions off, broken JSON gives a discarded value, which isn't an object and so fails
    // the next test.
    nlohmann::json plan = nlohmann::json::parse(text, nullptr, false);
    if (!plan.is_object()) throw std::invalid_argument("a plan is one JSON object");
    static const char* const kKeys[] = {"lastFloor",     "hours",       "seeds",
                                        "sampleSeconds", "roomSeconds", "portalSeconds"};
    for (const auto& [key, value] : plan.items()) {
        bool known = false;
        for (const char* k : kKeys) known = known || key == k;
        if (!known) throw std::invalid_argument("unknown key in the plan: \"" + key + "\"");
    }
    BalancePlan out;
    double lastFloor = Number(plan, "lastFloor", out.lastFloor);
    // Tested as a double before the cast, so 6.0 passes, 6.5 is refused, and a huge value never
    // reaches a conversion that would be undefined.
    if (lastFloor != std::floor(lastFloor) || lastFloor < 1 || lastFloor > 12) {
        throw std::invalid_argument("\"lastFloor\" is a whole number from 1 to 12");
    }
    out.lastFloor = static_cast<int32_t>(lastFloor);
    out.hours = Number(plan, "hours", out.hours);
    out.sampleSeconds = Number(plan, "sampleSeconds", out.sampleSeconds);
    out.roomSeconds = Number(plan, "roomSeconds", out.roomSeconds);
    out.portalSeconds = Number(plan, "portalSeconds", out.portalSeconds);
    if (plan.contains("seeds")) {
        const nlohmann::json& seeds = plan["seeds"];
        if (!seeds.is_array()) throw std::invalid_argument("\"seeds\" is a list of numbers");
        // Drops the default seed, so an empty list stays empty and Check refuses it.
        out.seeds.clear();
        for (const auto& seed : seeds) {
            if (!seed.is_number_unsigned() || seed.get<uint64_t>() > UINT32_MAX) {
                throw std::invalid_argument("\"seeds\" holds whole numbers from 0 to 4294967295");
            }
            out.seeds.push_back(seed.get<uint32_t>());
        }
    }
    out.Check();
    return out;
}

void BalancePlan::Check() const {
    if (lastFloor < 1 || lastFloor > 12) throw std::invalid_argument("the last floor is 1 to 12");
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(hours > 0 && hours <= kMaxHours)) {
        throw std::invalid_argument("the hours are above 0 and at most 1000");
    }
    if (seeds.empty()) throw std::invalid_argument("a plan has at least one seed");
    for (double seconds : {sampleSeconds, roomSeconds, portalSeconds}) {
        // The bound moves with the hours: 0.04 hours is 144 s, so the default room time of 180 s
        // is refused unless it is lowered as well.
        if (!(seconds >= 1 && seconds <= hours * 3600)) {
            throw std::invalid_argument("the sample, room and portal times are 1 s to the hours");
        }
    }
}

}  // namespace balance
