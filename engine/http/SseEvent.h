#pragma once

#include <string>

namespace engine {

// One server-sent event: "event: name" and its data lines joined by "\n".
struct SseEvent {
    std::string event = "message";
    std::string data;
    std::string id;
};

}  // namespace engine
