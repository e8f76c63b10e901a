/*
 * Turns stored JSON values into record fields while tolerating bad input. The ReadValue overloads
 * check the type and range before they write, so a refused value leaves the caller's default
 * standing. Elements flattens an array or an index map into sorted pairs, which the list readers
 * then walk without caring which form was stored.
 */
#include "game/core/records/JsonRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

using Json = JsonRecord::Json;

// An index map comes from outside; a key like "999999999" must not make a list of a billion
// elements. Every list of the record is far shorter.
constexpr size_t kMaxMapIndex = 4096;

template <class Int>
bool ReadInteger(const Json& json, Int& out) {
    constexpr Int kMin = std::numeric_limits<Int>::min();
    constexpr Int kMax = std::numeric_limits<Int>::max();
    // Must come before the signed branch: is_number_integer is also true for unsigned values, and
    // one above the int64_t maximum would turn negative there.
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(kMax)) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if (value < kMin || value > kMax) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (json.is_number_float()) {
        // Other writers may send whole numbers as 5.0; anything with a fraction is not ours.
        const double value = json.get<double>();
        // An exclusive bound, 2147483648.0 for int32_t, because the int64_t maximum has no exact
        // double. The negated test below also refuses NaN, so the cast stays defined.
        const double upper = static_cast<double>(kMax) + 1.0;
        if (!(value >= static_cast<double>(kMin) && value < upper) || std::trunc(value) != value) {
            return false;
        }
        out = static_cast<Int>(value);
        return true;
    }
    return false;
}

// "0", "1", ... "4095"; no sign, no leading zero.
bool ParseMapIndex(const std::string& key, size_t& index) {
    // Refusing "07" keeps two keys from naming one index.
    if (key.empty() || key.size() > 4 || (key.size() > 1 && key[0] == '0')) return false;
    size_t value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    if (value >= kMaxMapIndex) return false;
    index = value;
    return true;
}

}  // namespace

bool JsonRecord::ReadValue(const Json& json, int32_t& out) {
    return ReadInteger(json, out);
}

bool JsonRecord::ReadValue(const Json& json, int64_t& out) {
    return ReadInteger(json, out);
}

bool JsonRecord::ReadValue(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool JsonRecord::ReadValue(const Json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

// The pointers lead into `json`, which must outlive the result.
std::vector<std::pair<size_t, const Json*>> JsonRecord::Elements(const Json& json) {
    std::vector<std::pair<size_t, const Json*>> elements;
    if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) elements.emplace_back(i, &json[i]);
    } else if (json.is_object()) {
        for (const auto& [key, element] : json.items()) {
            size_t index = 0;
            if (ParseMapIndex(key, index)) elements.emplace_back(index, &element);
        }
        // Keys arrive in stored order, so "10" may precede "2"; sorting restores list order.
        std::sort(elements.begin(), elements.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return elements;
}

void JsonRecord::ReadField(const Json& json, std::vector<std::string>& out, Entries) {
    // Checked before the clear, so a value of another type keeps the default list, while an empty
    // array empties it.
    if (!json.is_array() && !json.is_object()) return;
    out.clear();
    for (const auto& [index, element] : Elements(json)) {
        std::string code;
        if (ReadValue(*element, code)) out.push_back(std::move(code));
    }
}

}  // namespace game
