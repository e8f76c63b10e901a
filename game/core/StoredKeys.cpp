/*
 * Tells which value type a stored key must have, or that the key is unknown. TypeOf tries the
 * fixed names first, then the numbered families, where RowOf reads the row from the key's tail and
 * the caller's RecordSizes bounds it. The tables must match the keys and types that the savers
 * write, or a valid key is refused or given the wrong type.
 */
#include "game/core/StoredKeys.h"

#include <cstdint>

#include "game/core/records/RecordSizes.h"

namespace game {

namespace {

using Type = StoredKeys::Type;

struct Exact {
    const char* key;
    Type type;
};

constexpr Exact kExact[] = {
    {"nickname", Type::String},
    {"gold", Type::Long},
    {"coin", Type::Int},
    {"weaponList", Type::String},
    {"necklaceList", Type::String},
    {"ringList", Type::String},
    {"etcList", Type::String},
    {"wearSkill1", Type::Int},
    {"wearSkill2", Type::Int},
    {"wearSkill3", Type::Int},
    {"wearTreasure1", Type::Int},
    {"wearTreasure2", Type::Int},
    {"wearTreasure3", Type::Int},
    {"wearTreasure4", Type::Int},
    {"wearTreasure5", Type::Int},
    {"isBGMSound", Type::Bool},
    {"isEffectSound", Type::Bool},
    {"isSimpleString", Type::Bool},
    {"floatingToggle", Type::Bool},
    {"effectToggle", Type::Bool},
    {"autoSell", Type::Int},
    {"tutorial", Type::Int},
    {"jobIndex", Type::Int},
    {"armedCustomIndex", Type::Int},
    {"skillResetNum", Type::Int},
    {"motto", Type::String},
    {"goldRankKey", Type::String},
    {"goldRankTime", Type::String},
    {"goldRankValue", Type::String},
    {"sandbagRankKey", Type::String},
    {"sandbagRankTime", Type::String},
    {"sandbagRankValue", Type::String},
    {"highSandbagRankKey", Type::String},
    {"highSandbagRankTime", Type::String},
    {"highSandbagRankValue", Type::String},
};

// A family of keys, one per row. The member pointer names the RecordSizes field that holds the row
// count, so the table stays constant while the counts come with each call.
struct Indexed {
    const char* prefix;
    Type type;
    int32_t RecordSizes::*rows;
};

constexpr Indexed kIndexed[] = {
    {"stat", Type::Int, &RecordSizes::stats},
    {"skillList", Type::Int, &RecordSizes::skills},
    {"treasureList", Type::Int, &RecordSizes::treasures},
    {"skillStoreList", Type::Int, &RecordSizes::skillStore},
    {"cookingList", Type::Bool, &RecordSizes::dishes},
    {"dressList", Type::Bool, &RecordSizes::costumes},
    {"wearDressList", Type::Int, &RecordSizes::wornDresses},
    {"boxKillCount", Type::Int, &RecordSizes::bookEntries},
    {"boxKillLevel", Type::Int, &RecordSizes::bookEntries},
    {"weaponBookLevel", Type::Int, &RecordSizes::weapons},
    {"armedCustom", Type::String, &RecordSizes::armedPresets},
    {"jewelCount", Type::String, &RecordSizes::jewels},
};

// The row of "prefix" + decimal digits as the savers write it (no sign, no leading zero), or -1.
int64_t RowOf(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix)) return -1;
    std::string_view digits = key.substr(prefix.size());
    // Nine digits at most keep the row below 1,000,000,000. Refusing a leading zero gives each row
    // one spelling: "stat0" and "stat7" pass, "stat07" does not.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
    int64_t row = 0;
    for (char c : digits) {
        // A letter after the prefix rejects the key, so "armedCustomIndex" is never taken for a
        // row of "armedCustom".
        if (c < '0' || c > '9') return -1;
        row = row * 10 + (c - '0');
    }
    return row;
}

}  // namespace

std::optional<Type> StoredKeys::TypeOf(std::string_view key, const RecordSizes& sizes) {
    for (const Exact& e : kExact)
        if (key == e.key) return e.type;
    for (const Indexed& i : kIndexed) {
        int64_t row = RowOf(key, i.prefix);
        // Rows count from 0: with 5 stats, "stat4" is an Int and "stat5" is unknown. The test for
        // -1 comes first, since it would pass the upper bound.
        if (row >= 0 && row < sizes.*i.rows) return i.type;
    }
    return std::nullopt;
}

const char* StoredKeys::TypeName(Type type) {
    switch (type) {
        case Type::Int:
            return "a 32-bit integer";
        case Type::Long:
            return "a 64-bit integer";
        case Type::Bool:
            return "a boolean (true or false)";
        case Type::String:
            return "a string (in double quotes)";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace game
