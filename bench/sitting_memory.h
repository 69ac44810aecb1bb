#pragma once

#include <sys/types.h>

namespace skrim::sitting {

/// Each service of `application` given no more than `bytes` of data (RLIMIT_DATA), as on a machine with little memory
/// free: what it asks beyond that fails. Services that the application starts later are limited at the next call.
/// Gives how many were newly limited.
int limitServicesMemory(pid_t application, long long bytes);

} // namespace skrim::sitting
