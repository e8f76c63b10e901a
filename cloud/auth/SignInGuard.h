#pragma once
// Wrong secrets for a platform account: after a few, each further try must wait longer since
// the last failure (1 s, 2 s, 4 s ... at most a minute), and after many the account is locked
// for a while. A right secret clears the count. In memory, safe from any thread.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "cloud/Limits.h"

namespace cloud {

class SignInGuard {
  public:
    explicit SignInGuard(const Limits& limits) : limits_(limits) {}

    // False while the account must wait (the try is refused without looking at the secret).
    bool MayTry(const std::string& account, int64_t nowSeconds);
    void Failed(const std::string& account, int64_t nowSeconds);
    void Succeeded(const std::string& account);

  private:
    struct Record {
        int failures = 0;
        int64_t lastFailure = 0;
    };
    static constexpr int64_t kLongestWait = 60;
    static constexpr size_t kPruneAbove = 4096;

    const Limits& limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Record> records_;
};

}  // namespace cloud
