#pragma once
// Every key the game keeps in the local store, with the type it is kept in: the record's keys
// (indexed lists as the list's name and the row, "skillList3", over the rows the tables give)
// and the settings beside it. Tools that write the store by hand check keys against it.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct RecordSizes;

class StoredKeys {
  public:
    enum class Type { Int, Long, Bool, String };

    // The key's type, or none for a key the game does not keep.
    static std::optional<Type> TypeOf(std::string_view key, const RecordSizes& sizes);
    static const char* TypeName(Type type);
};

}  // namespace game
