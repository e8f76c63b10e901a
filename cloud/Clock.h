#pragma once
// The service's clock: the system clock moved by a test offset, or a clock stopped at a fixed
// moment so that a replayed run sees the same dates. Dates in answers, token expiry and the chat
// ban all use it, so a test that moves it moves all of them together.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace cloud {

class Clock {
  public:
    explicit Clock(int64_t offsetSeconds = 0, std::optional<int64_t> fixedSeconds = std::nullopt)
        : offset_(offsetSeconds), fixed_(fixedSeconds) {}

    int64_t NowSeconds() const;
    int64_t NowMs() const;
    // "Tue, 20 Feb 2018 20:02:32 GMT" (IMF-fixdate, independent of the locale), written by the
    // same code the game reads it with.
    std::string HttpDateNow() const;

  private:
    int64_t offset_;
    std::optional<int64_t> fixed_;  // Unix seconds the clock stands at
};

}  // namespace cloud
