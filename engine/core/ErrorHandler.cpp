/*
 * Writes a message to standard error by explicit length, as a string_view need not be
 * null-terminated.
 */
#include "engine/core/ErrorHandler.h"

#include <cstdio>

namespace engine {

void ReportToStderr(std::string_view message) {
    std::fprintf(stderr, "engine: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine
