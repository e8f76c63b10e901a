#pragma once
// The figures the operator console charts while the service runs: requests and writes per second
// and the 99th percentile of the time to answer, over the last few seconds. Every answer is
// counted from any thread without a lock; a second's counters are reused a minute later.

#include <array>
#include <atomic>
#include <cstdint>

namespace cloud {

class LiveFigures {
  public:
    static constexpr int64_t kWindow = 10;  // seconds the rates and the percentile cover

    struct Snapshot {
        double requestsPerSecond = 0;
        double writesPerSecond = 0;
        double p99Ms = 0;  // 0 with no request in the window
    };

    // One answered request at monotonic second `second`.
    void Record(bool isWrite, int64_t micros, int64_t second);
    // The kWindow whole seconds before `second`.
    Snapshot Take(int64_t second) const;
    // Seconds of the steady clock, as Record and Take expect.
    static int64_t Now();

  private:
    static constexpr int64_t kSlots = 64;
    // Four buckets per power of two of microseconds: within a quarter of the real value.
    static constexpr int32_t kBuckets = 4 * 40;
    struct Slot {
        std::atomic<int64_t> second{-1};
        std::atomic<int64_t> requests{0};
        std::atomic<int64_t> writes{0};
        std::array<std::atomic<int64_t>, kBuckets> latency{};
    };
    static int32_t BucketOf(int64_t micros);
    static double UpperMicros(int32_t bucket);

    std::array<Slot, kSlots> slots_{};
};

}  // namespace cloud
