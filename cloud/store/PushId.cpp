/*
 * Builds 20-character ids that keep rising within one PushId even when the clock stalls or steps
 * back. The mutex guards the last time and the 12 random digits, which a repeated millisecond
 * counts up from.
 */
#include "cloud/store/PushId.h"

#include "cloud/auth/TokenSigner.h"

namespace cloud {

namespace {
constexpr char kChars[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

std::string PushId::Next(int64_t nowMs) {
    std::lock_guard lock(mutex_);
    if (nowMs <= lastMs_) {
        // Same millisecond (or a clock step back): count up so ids still sort in order.
        nowMs = lastMs_;
        // Adds one with a carry in base 64: trailing digits 5, 63 become 6, 0.
        int i = 11;
        while (i >= 0 && last_[i] == 63) last_[i--] = 0;
        if (i >= 0) {
            ++last_[i];
        } else {
            ++nowMs;
        }
    } else {
        std::string random = TokenSigner::RandomBytes(12);
        for (int i = 0; i < 12; ++i) last_[i] = static_cast<unsigned char>(random[i]) % 64;
    }
    lastMs_ = nowMs;
    std::string id(20, '-');
    int64_t t = nowMs;
    for (int i = 7; i >= 0; --i) {
        id[i] = kChars[t % 64];
        t /= 64;
    }
    for (int i = 0; i < 12; ++i) id[8 + i] = kChars[last_[i]];
    return id;
}

}  // namespace cloud
