#include "cloud/http/Descriptors.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace cloud {

int ReserveDescriptors(int wanted) {
    rlimit limit{};
    if (wanted < 1 || ::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const auto want = static_cast<rlim_t>(wanted);
    if (limit.rlim_cur < want) {
        rlimit raised = limit;
        raised.rlim_cur = std::min(want, limit.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    const int available = static_cast<int>(std::min(limit.rlim_cur, want));
    // A copy of a descriptor at the top of the range grows the table; F_DUPFD takes the lowest
    // free number from there, so no descriptor in use is touched.
    int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) {
        int top = ::fcntl(probe, F_DUPFD_CLOEXEC, available - 1);
        if (top >= 0) ::close(top);
        ::close(probe);
    }
    return available;
}

}  // namespace cloud
