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
/// Whether the peak of a program is that of the code that it runs. The address checks bring an allocator of their own,
/// which holds memory back once it is freed, to catch late uses of it: each buffer that a step frees and the next does
/// not reuse then counts on top of the peak.
inline constexpr bool kFreedMemoryIsReused = !kUnderAddressChecks;
/// Why a test of what the settings of the system's allocator do to the heap is left out there: the checks' allocator
/// takes every call.
inline constexpr const char* kOwnHeapUnderAddressChecks = "the address checks keep a heap of their own";

} // namespace skrim::test
