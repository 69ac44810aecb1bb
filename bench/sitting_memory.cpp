#include "bench/sitting_memory.h"

#include "bench/soak_child.h"

#include <sys/resource.h>

namespace skrim::sitting {

int limitServicesMemory(pid_t application, long long bytes)
{
    int limited = 0;
    for (const auto& [service, name] : soak::childrenOf(application)) {
        rlimit now{};
        if (prlimit(service.pid(), RLIMIT_DATA, nullptr, &now) != 0 || now.rlim_max == rlim_t(bytes))
            continue;
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        limited += prlimit(service.pid(), RLIMIT_DATA, &limit, nullptr) == 0;
    }
    return limited;
}

} // namespace skrim::sitting
