#pragma once
// Push ids as the hosted service makes them: 8 characters of time in milliseconds and 12
// random ones, in an alphabet that sorts like the ids' order of creation.

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

namespace cloud {

class PushId {
  public:
    std::string Next(int64_t nowMs);

  private:
    std::mutex mutex_;
    int64_t lastMs_ = -1;
    std::array<int, 12> last_{};
};

}  // namespace cloud
