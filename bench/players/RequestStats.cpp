/*
 * Collects latencies and failure counts under a request name and turns them into rows and a text
 * table. Add, total and Rows take the same mutex, so players on several threads can add while
 * another thread reads. Table works only on the rows it is given and needs no lock.
 */
#include "RequestStats.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void RequestStats::Add(const std::string& kind, double ms, bool ok) {
    std::lock_guard lock(mutex_);
    Kind& entry = kinds_[kind];
    if (ok) {
        entry.ms.push_back(ms);
    } else {
        ++entry.failed;
    }
}

size_t RequestStats::total() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& [name, kind] : kinds_) n += kind.ms.size() + kind.failed;
    return n;
}

std::vector<RequestStats::Row> RequestStats::Rows(double seconds) const {
    std::lock_guard lock(mutex_);
    std::vector<Row> rows;
    for (const auto& [name, kind] : kinds_) {
        Row row;
        row.kind = name;
        row.count = kind.ms.size();
        row.failed = kind.failed;
        row.perSecond = seconds > 0 ? static_cast<double>(row.count) / seconds : 0;
        if (!kind.ms.empty()) {
            // Sorted as a copy, because the method is const and the samples stay in order of
            // arrival.
            std::vector<double> sorted = kind.ms;
            std::sort(sorted.begin(), sorted.end());
            // With 10 samples, p50 takes index 5, the sixth smallest, and p99 cuts 9.9 down to
            // index 9, the slowest.
            auto at = [&](double q) {
                return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
            };
            row.p50 = at(0.50);
            row.p99 = at(0.99);
            row.max = sorted.back();
        }
        rows.push_back(row);
    }
    return rows;
}

std::string RequestStats::Table(const std::vector<Row>& rows) {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%-14s %9s %7s %9s %8s %8s %8s\n", "request", "count",
                  "failed", "per_s", "p50_ms", "p99_ms", "max_ms");
    out += line;
    for (const Row& row : rows) {
        std::snprintf(line, sizeof line, "%-14s %9zu %7zu %9.1f %8.2f %8.2f %8.2f\n",
                      row.kind.c_str(), row.count, row.failed, row.perSecond, row.p50, row.p99,
                      row.max);
        out += line;
    }
    return out;
}

}  // namespace bench
