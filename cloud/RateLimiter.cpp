/*
 * Counts events per key in fixed minutes: seconds 119 and 120 fall into windows 1 and 2.
 */
#include "cloud/RateLimiter.h"

namespace cloud {

bool RateLimiter::Admit(const std::string& key, int64_t nowSeconds) {
    int64_t minute = nowSeconds / 60;
    std::lock_guard lock(mutex_);
    if (windows_.size() > kPruneAbove) {
        // Counts of other minutes would restart anyway, so dropping them changes no decision.
        std::erase_if(windows_,
                      [minute](const auto& entry) { return entry.second.minute != minute; });
    }
    Window& window = windows_[key];
    if (window.minute != minute) window = {minute, 0};
    if (window.count >= perMinute_) return false;
    ++window.count;
    return true;
}

}  // namespace cloud
