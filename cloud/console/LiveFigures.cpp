/*
 * Counts answered requests in a ring of 64 one-second slots and sums up the last ten whole seconds
 * on demand. Record finds the slot by second modulo 64 and clears it when it still belongs to an
 * older second; Take adds up the slots whose stamp matches. Times are kept as bucket counts, so
 * the percentile is a bucket's upper edge, not a measured time.
 */
#include "cloud/console/LiveFigures.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace cloud {

int64_t LiveFigures::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The highest set bit picks the power of two and the next two bits the quarter. For 1000 µs the
// power is 9 and the quarter (1000 >> 7) & 3 = 3, so the bucket is 39, whose upper edge is 8 * 128
// = 1024 µs.
int32_t LiveFigures::BucketOf(int64_t micros) {
    const uint64_t us = static_cast<uint64_t>(std::max<int64_t>(micros, 1));
    const int32_t power = static_cast<int32_t>(std::bit_width(us)) - 1;
    // Below 4 µs there are no two bits under the highest one, so the quarter stays 0.
    const int32_t quarter = power >= 2 ? static_cast<int32_t>((us >> (power - 2)) & 3) : 0;
    // Times too long for the table share the last bucket.
    return std::min(power * 4 + quarter, kBuckets - 1);
}

double LiveFigures::UpperMicros(int32_t bucket) {
    const int32_t power = bucket / 4, quarter = bucket % 4;
    if (power < 2) return static_cast<double>(int64_t{2} << power);
    return static_cast<double>((4 + quarter + 1)) * static_cast<double>(int64_t{1} << (power - 2));
}

void LiveFigures::Record(bool isWrite, int64_t micros, int64_t second) {
    Slot& slot = slots_[static_cast<size_t>(second % kSlots)];
    int64_t seen = slot.second.load(std::memory_order_acquire);
    // The exchange lets one thread win the new second, so the counters are cleared once and not by
    // every thread that saw the old stamp.
    if (seen != second && slot.second.compare_exchange_strong(seen, second)) {
        // First of this second: the counters held a minute-old second. A request counted by
        // another thread between the two steps may be lost; these are live figures.
        slot.requests.store(0);
        slot.writes.store(0);
        for (auto& bucket : slot.latency) bucket.store(0, std::memory_order_relaxed);
    }
    slot.requests.fetch_add(1, std::memory_order_relaxed);
    if (isWrite) slot.writes.fetch_add(1, std::memory_order_relaxed);
    slot.latency[static_cast<size_t>(BucketOf(micros))].fetch_add(1, std::memory_order_relaxed);
}

LiveFigures::Snapshot LiveFigures::Take(int64_t second) const {
    int64_t requests = 0, writes = 0;
    std::array<int64_t, kBuckets> latency{};
    // The current second is left out, as it is still filling and would pull the rates down.
    for (int64_t s = second - kWindow; s < second; ++s) {
        // A negative second would give a negative index, and -1 is the stamp of an unused slot.
        if (s < 0) continue;
        const Slot& slot = slots_[static_cast<size_t>(s % kSlots)];
        // Another stamp means nothing was recorded in that second, so it counts as zero.
        if (slot.second.load(std::memory_order_acquire) != s) continue;
        requests += slot.requests.load(std::memory_order_relaxed);
        writes += slot.writes.load(std::memory_order_relaxed);
        for (int32_t b = 0; b < kBuckets; ++b)
            latency[static_cast<size_t>(b)] +=
                slot.latency[static_cast<size_t>(b)].load(std::memory_order_relaxed);
    }
    Snapshot out;
    out.requestsPerSecond = static_cast<double>(requests) / kWindow;
    out.writesPerSecond = static_cast<double>(writes) / kWindow;
    int64_t total = 0;
    for (int64_t n : latency) total += n;
    if (total == 0) return out;
    // For 100 requests the rank is 9999 / 100 = 99, for 10 it is 1089 / 100 = 10, and for one it
    // is 1.
    const int64_t rank = (total * 99 + 99) / 100;  // the 99th percentile's place, rounded up
    int64_t seen = 0;
    for (int32_t b = 0; b < kBuckets; ++b) {
        seen += latency[static_cast<size_t>(b)];
        if (seen >= rank) {
            out.p99Ms = UpperMicros(b) / 1000;
            break;
        }
    }
    return out;
}

}  // namespace cloud
