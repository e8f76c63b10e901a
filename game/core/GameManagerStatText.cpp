// How a stat reads on screen: its label and its number, by the formats of the stat keys.
#include <cmath>
#include <cstdint>
#include <string>

#include "game/combat/StatTable.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"

namespace game {

namespace {

// One decimal place, a half rounded away from zero (1.25 reads 1.3). The float is exact in
// double, and so is its tenfold, so the only rounding is the one chosen here.
std::string OneDecimal(float value) {
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    if (!(std::fabs(tenths) < 9e18)) return std::to_string(value);  // inf, NaN, or beyond int64
    const int64_t n = static_cast<int64_t>(std::fabs(tenths));
    const std::string sign = tenths < 0 ? "-" : "";
    return sign + std::to_string(n / 10) + "." + std::to_string(n % 10);
}

// The nearest whole number, halves to even.
int64_t NearestEven(float value) {
    return TruncLong(std::nearbyint(value));
}

}  // namespace

std::string GameManager::GetStatName(const std::string& name) {
    const StatKey* row = StatTable::Find(name);
    return row ? std::string(row->label) : "";
}

std::string GameManager::GetStatValueStr(const std::string& name, float value) {
    const StatKey* row = StatTable::Find(name);
    if (!row) return "";
    switch (row->format) {
        case StatFormat::NONE:
            return "";
        case StatFormat::INT:
            return std::to_string(TruncLong(value));
        case StatFormat::F1:
            return OneDecimal(value);
        case StatFormat::PERCENT1:
            return OneDecimal(value * 100.0f);
        case StatFormat::NEAREST_PERCENT:
            return std::to_string(NearestEven(value * 100.0f));
        case StatFormat::ABS_PERCENT:
            return std::to_string(NearestEven(std::fabs(value * 100.0f)));
    }
    return "";
}

std::string GameManager::GetStatStepName(int32_t step) {
    if (step == 3) return " <color=#00ff00>상</color>";
    if (step == 2) return " <color=#b0ff00>중</color>";
    return " <color=#ffff00>하</color>";
}

std::string GameManager::GetSkillCategoryKorName(int32_t categoryIndex) {
    switch (categoryIndex) {
        case 1:
            return "물리";
        case 2:
            return "전기";
        case 3:
            return "화염";
        case 4:
            return "얼음";
        case 5:
            return "대지";
        default:
            return "-";
    }
}

}  // namespace game
