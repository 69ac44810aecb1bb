#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace skrim {
namespace {

double residentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

TEST(Memory, LargeBuffersThatAThreadFreedAmongSmallOnesLeaveNothingResident)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The address and thread checks bring allocators of their own, which hold freed memory back (the address checks
    // to catch late uses of it) and return it to the system by their own rules.
    GTEST_SKIP() << "the system's allocator is not the one in use";
#endif
    returnLargeFreedBuffers();
    constexpr size_t kBufferBytes = 2 << 20;
    constexpr int kBuffers = 64; // 128 MB in all
    const double before = residentMb();
    std::vector<std::unique_ptr<char[]>> keepers;
    std::thread([&] {
        // One buffer freed teaches the allocator that buffers of this size come and go.
        std::make_unique<char[]>(kBufferBytes).reset();
        std::vector<std::unique_ptr<char[]>> buffers;
        for (int i = 0; i < kBuffers; ++i) {
            buffers.emplace_back(new char[kBufferBytes]);
            std::memset(buffers.back().get(), i, kBufferBytes);
            keepers.emplace_back(new char[64]); // Holds each hole open, as the next frame's header would.
        }
    }).join();
    EXPECT_LT(residentMb() - before, 16);
}

} // namespace
} // namespace skrim
