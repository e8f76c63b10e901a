#pragma once
// The tree's view of JSON: what a write stores (objects only, no nulls or empties) and what a
// read gives back (objects whose keys look like indexes become arrays).

#include <nlohmann/json.hpp>
#include <string_view>

#include "cloud/store/TreePath.h"

namespace cloud {

using json = nlohmann::json;

class JsonTree {
  public:
    static constexpr size_t kMaxStringBytes = 10 * 1024 * 1024;

    // Parses a request body; throws HttpError 400 for malformed JSON or nesting past the limit.
    static json Parse(std::string_view body);
    // Deepest container nesting of a JSON text, found without building it (and so without
    // recursion on hostile input).
    static size_t NestingDepth(std::string_view text);

    // The stored form of a value written at a path `depth` keys deep: arrays become index maps,
    // nulls and empty containers vanish (null when nothing is left). Throws HttpError 400 for a
    // bad key, a path past 32 levels or an over-long string.
    static json Normalize(json value, size_t depth);
    // The read form of a stored value: index maps that pass the array rule become arrays.
    static json ReadForm(json stored);
    // True when the keys of a stored object read back as an array.
    static bool LooksLikeArray(const json& object);

    // The part of a stored value at a relative path (null when absent).
    static json Extract(const json& stored, const TreePath& relative);
    // The same without a copy; nullptr when absent.
    static const json* Find(const json& stored, const TreePath& relative);
    // Sets (or, with null, removes) the value at a relative path of a stored value, dropping
    // parents left empty.
    static void SetAt(json& stored, const TreePath& relative, json value);
    // True when key is a non-negative decimal integer without leading zeros that fits 32 bits.
    static bool IsIndexKey(std::string_view key, int64_t* value = nullptr);
};

}  // namespace cloud
