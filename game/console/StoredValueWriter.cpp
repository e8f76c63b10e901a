/*
 * Writes one stored value from text after checking it against the type its key has. The key's type
 * is looked up first, the text is parsed as JSON, and the matching setter runs only once the value
 * fits. Each failure leaves as a CallError, and a success answers the parsed value.
 */
#include "game/console/StoredValueWriter.h"

#include <cstdint>
#include <limits>

#include "engine/store/Prefs.h"
#include "game/console/CallRegistry.h"
#include "game/core/StoredKeys.h"

namespace game {

namespace {

using Type = StoredKeys::Type;

// Being noreturn lets Whole end on this call without a return value.
[[noreturn]] void Refuse(const std::string& key, Type type, const std::string& valueText) {
    throw CallError(key + " holds " + StoredKeys::TypeName(type) + "; " + valueText +
                    " is not one");
}

template <class T>
T Whole(const nlohmann::json& value, const std::string& key, Type type,
        const std::string& valueText) {
    // The JSON library keeps non-negative literals as unsigned and negative ones as signed, so
    // each is range-checked in its own type. For a 32-bit key, 3000000000 exceeds 2147483647 and
    // is refused, and 5.0 is refused because it is a float.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            uint64_t v = value.get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
        } else {
            int64_t v = value.get<int64_t>();
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
                return static_cast<T>(v);
        }
    }
    Refuse(key, type, valueText);
}

}  // namespace

nlohmann::json StoredValueWriter::Write(engine::Prefs& prefs, const std::string& key,
                                        const std::string& valueText, const RecordSizes& sizes) {
    std::optional<Type> type = StoredKeys::TypeOf(key, sizes);
    if (!type) throw CallError("unknown stored key: " + key);
    // The last argument turns parse exceptions off; bad text gives a discarded value instead. A
    // string therefore needs its quotes: bare abc is refused.
    nlohmann::json value = nlohmann::json::parse(valueText, nullptr, false);
    if (value.is_discarded()) Refuse(key, *type, valueText);
    bool written = false;
    switch (*type) {
        case Type::Int:
            written = prefs.SetInt(key, Whole<int32_t>(value, key, *type, valueText));
            break;
        case Type::Long:
            written = prefs.SetLong(key, Whole<int64_t>(value, key, *type, valueText));
            break;
        case Type::Bool:
            if (!value.is_boolean()) Refuse(key, *type, valueText);
            written = prefs.SetBool(key, value.get<bool>());
            break;
        case Type::String:
            if (!value.is_string()) Refuse(key, *type, valueText);
            written = prefs.SetString(key, value.get<std::string>());
            break;
    }
    if (!written) throw CallError("the store refused to write " + key);
    return value;
}

}  // namespace game
