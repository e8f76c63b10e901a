#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/records/JsonRecord.h"

namespace game {

// The server status that operators edit in the cloud. Until the cloud answers, play is not
// allowed (onoff false).
class Server {
  public:
    JsonRecord::Json ToJson() const;
    static Server FromJson(const JsonRecord::Json& json);

    bool operator==(const Server&) const = default;

    bool onoff = false;   // false: the servers are under maintenance
    int32_t version = 0;  // the lowest build version allowed to play
    std::vector<std::string> notice;
};

}  // namespace game
