/*
 * Reads the system or the fixed time, adds the offset, and derives seconds and the HTTP date from
 * it.
 */
#include "cloud/Clock.h"

#include "engine/http/HttpDate.h"

namespace cloud {

int64_t Clock::NowMs() const {
    if (fixed_) return (*fixed_ + offset_) * 1000;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + offset_ * 1000;
}

int64_t Clock::NowSeconds() const {
    int64_t ms = NowMs();
    // Rounds down below zero too: -1 ms gives -1000 / 1000 = -1, where plain division gives 0.
    return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

std::string Clock::HttpDateNow() const {
    return engine::FormatHttpDate(NowSeconds());
}

}  // namespace cloud
