#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/http/SseEvent.h"

namespace engine {

// Incremental text/event-stream parser: feed bytes as they arrive, get whole events.
// Lines end with "\n", "\r\n" or "\r"; a blank line dispatches; ":" starts a comment.
class SseParser {
  public:
    using OnEvent = std::function<void(SseEvent)>;

    explicit SseParser(OnEvent onEvent, size_t maxEventBytes = 64u * 1024u * 1024u);

    // False once an event grew past the limit; the stream should then be dropped.
    bool Feed(std::string_view bytes);

  private:
    void Line(std::string_view line);
    void Dispatch();

    OnEvent onEvent_;
    size_t maxEventBytes_;
    std::string line_;
    bool pendingCr_ = false;  // a "\r" was the last byte: a following "\n" belongs to it
    bool failed_ = false;
    std::string event_;
    std::string data_;
    bool hasData_ = false;
    std::string lastId_;
};

}  // namespace engine
