#pragma once
// Counts events by key (an address, an account) in windows of one minute, so that a client
// asking too often is refused before its request costs anything. Kept in memory: a restart
// forgets the counts, which only ever lets a client in early. Safe from any thread.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace cloud {

class RateLimiter {
  public:
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

    // Counts one event for key at nowSeconds; false (and not counted) when the key has had its
    // share of this minute already.
    bool Admit(const std::string& key, int64_t nowSeconds);

  private:
    struct Window {
        int64_t minute = 0;
        int count = 0;
    };
    static constexpr size_t kPruneAbove = 4096;

    int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace cloud
