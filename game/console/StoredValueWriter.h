#pragma once
// `prefs set KEY VALUE`: one stored value written by hand, in the key's own type.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Prefs;
}

namespace game {

struct RecordSizes;

class StoredValueWriter {
  public:
    // Writes `valueText` (a JSON number, string or boolean) under `key` and answers the value
    // written. Throws CallError, writing nothing, for a key the game does not keep, a value that
    // is not JSON or not of the key's type, or a number out of the type's range.
    static nlohmann::json Write(engine::Prefs& prefs, const std::string& key,
                                const std::string& valueText, const RecordSizes& sizes);
};

}  // namespace game
