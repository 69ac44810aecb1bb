#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace skrim {

/// While it lives, what this thread allocates is not reported as leaked by the asan build's leak check, though it is
/// still checked for every other fault. Only for calls into a system library that loses memory it allocated itself,
/// which no frame of ours can free: what our code allocates around it is still checked.
class UncheckedForLeaks {
public:
#if defined(__SANITIZE_ADDRESS__)
    UncheckedForLeaks()
    {
        __lsan_disable();
    }
    ~UncheckedForLeaks()
    {
        __lsan_enable();
    }
#else
    UncheckedForLeaks() = default;
#endif
    UncheckedForLeaks(const UncheckedForLeaks&) = delete;
    UncheckedForLeaks& operator=(const UncheckedForLeaks&) = delete;
};

} // namespace skrim
