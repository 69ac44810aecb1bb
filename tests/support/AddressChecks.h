#pragma once

namespace skrim::test {

/// Whether the address checks run, here and in the programs that this one starts. They map memory of their own for each
/// thread and allocation, and end a program that the system refuses it ("Failed to mmap"), before any code of that
/// program hears of the want: one held to a limit of its data or its address space only ends there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressChecks = true;
#else
inline constexpr bool kUnderAddressChecks = false;
#endif
inline constexpr const char* kNoLimitUnderAddressChecks = "the address checks cannot run within a limit of memory";

} // namespace skrim::test
