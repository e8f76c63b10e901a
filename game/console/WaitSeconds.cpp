/*
 * Reads a waiting command's optional time limit from its last argument.
 */
#include "game/console/WaitSeconds.h"

#include <stdexcept>
#include <string>

#include "game/console/Console.h"

namespace game {

double WaitSeconds(const ConsoleLine& line, size_t index, const char* usage) {
    if (line.args.size() <= index) return kDefaultWaitSeconds;
    if (line.args.size() != index + 1) throw std::runtime_error(usage);
    const double seconds = std::stod(line.args[index]);
    // Negating the range test also refuses NaN, which fails each comparison; 0 itself is refused.
    if (!(seconds > 0 && seconds <= kMaxWaitSeconds))
        throw std::runtime_error("SECONDS must lie in 0 … 600");
    return seconds;
}

}  // namespace game
