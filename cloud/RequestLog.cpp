/*
 * Writes each JSON object as one flushed line, with the lock keeping concurrent lines from mixing.
 */
#include "cloud/RequestLog.h"

namespace cloud {

void RequestLog::Write(nlohmann::json fields) {
    if (!out_) return;
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default
    // handler would throw.
    std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::fputs(line.c_str(), out_);
    std::fflush(out_);
}

}  // namespace cloud
