#pragma once
// The latencies of every request a run made, by kind, and the table they make.

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace bench {

class RequestStats {
  public:
    struct Row {
        std::string kind;
        size_t count = 0, failed = 0;
        double perSecond = 0, p50 = 0, p99 = 0, max = 0;
    };

    // ok: the answer was the one the game expects (a failure's time is not counted).
    void Add(const std::string& kind, double ms, bool ok);
    size_t total() const;
    std::vector<Row> Rows(double seconds) const;
    static std::string Table(const std::vector<Row>& rows);

  private:
    struct Kind {
        std::vector<double> ms;
        size_t failed = 0;
    };
    mutable std::mutex mutex_;
    std::map<std::string, Kind> kinds_;
};

}  // namespace bench
