#pragma once

#include <string>
#include <vector>

#include "game/core/records/JsonRecord.h"

namespace game {

// The mailbox that operators fill in the cloud. Entries 0 and 1 of `name` are never delivered;
// each later entry is one mail ("reward code_explanation_expiry time"), addressed by its position.
class PostInfo {
  public:
    JsonRecord::Json ToJson() const;
    static PostInfo FromJson(const JsonRecord::Json& json);

    bool operator==(const PostInfo&) const = default;

    bool onoff = false;  // the mailbox is open
    std::vector<std::string> name;
};

}  // namespace game
