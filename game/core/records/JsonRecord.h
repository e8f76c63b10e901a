#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace game {

// JSON of the plain records kept in the cloud: one key per field, in declaration order, lists as
// arrays. Reading never fails and never throws: an absent key, a value of another type or an
// element of another type leaves that field or element at its default, and unknown keys are
// ignored, so a damaged or older record still loads everything that is sound in it.
//
// A record describes its fields with a functor: `fields(f)` calls f(key, member pointer, kind,
// extra...) for each field in order; the kind says how a list reads.
class JsonRecord {
  public:
    using Json = nlohmann::ordered_json;

    // A single value.
    struct Value {};
    // A list whose positions mean something (a table row, a slot): a stored element replaces the
    // element at its index and may extend the list; gaps and unreadable elements keep the default.
    struct FixedList {};
    // A list of item codes: replaced by the stored strings in order. Anything that is not a
    // string is dropped, since a made-up code would be a made-up item.
    struct Entries {};

    template <class Record, class Fields>
    static Json Write(const Record& record, Fields fields) {
        Json json = Json::object();
        fields([&](const char* key, auto member, auto, auto...) { json[key] = record.*member; });
        return json;
    }

    // The record's defaults with every readable stored value on top.
    template <class Record, class Fields>
    static Record Read(const Json& json, Fields fields, Record record = {}) {
        if (!json.is_object()) return record;
        fields([&](const char* key, auto member, auto kind, auto...) {
            const auto found = json.find(key);
            if (found != json.end()) ReadField(*found, record.*member, kind);
        });
        return record;
    }

    // Each returns false, leaving `out` alone, when the value has another type or does not fit.
    static bool ReadValue(const Json& json, int32_t& out);
    static bool ReadValue(const Json& json, int64_t& out);
    static bool ReadValue(const Json& json, bool& out);
    static bool ReadValue(const Json& json, std::string& out);

  private:
    // Elements of an array, or of a map from decimal index to element (the form the cloud gives a
    // list written element by element), with their indices in ascending order.
    static std::vector<std::pair<size_t, const Json*>> Elements(const Json& json);

    template <class T>
    static void ReadField(const Json& json, T& out, Value) {
        ReadValue(json, out);
    }

    template <class T>
    static void ReadField(const Json& json, std::vector<T>& out, FixedList) {
        for (const auto& [index, element] : Elements(json)) {
            if (index >= out.size()) out.resize(index + 1);
            T value = out[index];
            if (ReadValue(*element, value)) out[index] = value;
        }
    }

    static void ReadField(const Json& json, std::vector<std::string>& out, Entries);
};

}  // namespace game
