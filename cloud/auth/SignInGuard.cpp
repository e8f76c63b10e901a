/*
 * Counts failed tries per account and turns the count into a wait or a lock. A caller asks MayTry
 * first and then reports the outcome through Failed or Succeeded; one mutex guards the shared map
 * in all three.
 */
#include "cloud/auth/SignInGuard.h"

#include <algorithm>

namespace cloud {

bool SignInGuard::MayTry(const std::string& account, int64_t nowSeconds) {
    std::lock_guard lock(mutex_);
    auto found = records_.find(account);
    if (found == records_.end()) return true;
    const Record& record = found->second;
    if (record.failures >= limits_.signInLockAfter) {
        if (nowSeconds < record.lastFailure + limits_.signInLockSeconds) return false;
        // The lock has run out, so the account starts again with no failures.
        records_.erase(found);
        return true;
    }
    if (record.failures < limits_.signInSlowAfter) return true;
    // At signInSlowAfter failures the wait is 1 << 0 = 1 second, and three failures later it is 8.
    // Six doublings give 64, which kLongestWait cuts to 60.
    int doublings = std::min(record.failures - limits_.signInSlowAfter, 6);
    int64_t wait = std::min<int64_t>(int64_t{1} << doublings, kLongestWait);
    return nowSeconds >= record.lastFailure + wait;
}

void SignInGuard::Failed(const std::string& account, int64_t nowSeconds) {
    std::lock_guard lock(mutex_);
    if (records_.size() > kPruneAbove) {
        // Drops records whose lock time has passed. The full scan happens just when the map is
        // above its limit.
        std::erase_if(records_, [&](const auto& entry) {
            return entry.second.lastFailure + limits_.signInLockSeconds < nowSeconds;
        });
    }
    Record& record = records_[account];
    ++record.failures;
    record.lastFailure = nowSeconds;
}

void SignInGuard::Succeeded(const std::string& account) {
    std::lock_guard lock(mutex_);
    records_.erase(account);
}

}  // namespace cloud
